// Installs every statement family of the command library into an engine.
#pragma once

namespace wendro {

class Engine;

void installAllCommands(Engine& engine);

}  // namespace wendro
