// Installs every statement family of the command library into an engine, and makes the engine
// of a program.
#include "commands/Commands.h"

#include "commands/ClockCommands.h"
#include "commands/DialogCommands.h"
#include "commands/FileCommands.h"
#include "commands/SoundCommands.h"
#include "commands/StageDrawing.h"
#include "commands/StageGeometry.h"
#include "commands/TextPictureWindows.h"

namespace wendro {

void installAllCommands(Engine& engine) {
  installDialogCommands(engine);
  installStageDrawingCommands(engine);
  installStageGeometryCommands(engine);
  installWindowCommands(engine);
  installSoundCommands(engine);
  installFileCommands(engine);
  installClockCommands(engine);
}

Engine makeEngine(Host& host, RunFrontend& frontend, EnginePolicy policy) {
  return Engine(host, frontend, policy, installAllCommands);
}

}  // namespace wendro
