// Installs every statement family of the command library into an engine.
#include "commands/Commands.h"

#include "commands/DialogCommands.h"

namespace wendro {

void installAllCommands(Engine& engine) {
  installDialogCommands(engine);
}

}  // namespace wendro
