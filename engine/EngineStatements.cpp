// Installs the statements that act on the engine's own state.
#include "engine/EngineStatements.h"

namespace wendro {

void installEngineStatements(Engine& engine) {
  installVariableStatements(engine);
  installRunControlStatements(engine);
  installLoopStatements(engine);
  installBlockStatements(engine);
}

}  // namespace wendro
