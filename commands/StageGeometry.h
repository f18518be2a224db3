// The statements that show, hide, place and size the stage.
#pragma once

namespace wendro {

class Engine;

// screen, scrstate, movescr and scrsize.
void installStageGeometryCommands(Engine& engine);

}  // namespace wendro
