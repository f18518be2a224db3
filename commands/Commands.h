// Installs every statement family of the command library into an engine, and makes the engine
// of a program.
#pragma once

#include "engine/Engine.h"

namespace wendro {

void installAllCommands(Engine& engine);

// An engine under [policy] with every statement family installed: the one set-up of the
// editor, the runner and the stand-alone runtime.
Engine makeEngine(Host& host, RunFrontend& frontend, EnginePolicy policy = {});

}  // namespace wendro
