// The statements of the text and picture windows, the picture slots and the
// wait for a click.
#pragma once

namespace wendro {

class Engine;

// settext, showtext, hidetext, movetext, centertext, setpic, showpic,
// hidepic, clearpic, movepic, centerpic, loadpic and inputwait.
void installWindowCommands(Engine& engine);

}  // namespace wendro
