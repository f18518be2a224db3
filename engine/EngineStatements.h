// The statements that act on the engine's own state: variables and
// arithmetic, run control, and the go/ and if/ headers.
#pragma once

namespace wendro {

class Engine;

void installEngineStatements(Engine& engine);

// Each family of engine statements installs its handlers.
void installVariableStatements(Engine& engine);
void installRunControlStatements(Engine& engine);
void installLoopStatements(Engine& engine);
void installBlockStatements(Engine& engine);

}  // namespace wendro
