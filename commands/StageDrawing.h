// The statements that draw on the stage and reset the output devices.
#pragma once

namespace wendro {

class Engine;

// drwline, drwbox, drwcircle, pointscr, writescr, scrfont, scrfcolor,
// printpic and clearall.
void installStageDrawingCommands(Engine& engine);

}  // namespace wendro
