// The statements of the text and picture windows, the picture slots and the
// wait for a click.
#include "commands/TextPictureWindows.h"

#include "commands/WindowPlacement.h"
#include "core/Failure.h"
#include "engine/Engine.h"
#include "engine/Numbers.h"
#include "engine/Skeleton.h"

namespace wendro {
namespace {

void setTextWindowText(Engine& engine) {
  RunState& s = engine.state();
  takeTextParameters(s, 1);
  engine.host().windows.setLabelText(s.ParamText[1]);
}

// The statements without parameters ignore the rest of the line.
void showTextWindow(Engine& engine) { engine.host().windows.show(WindowId::TextWindow); }
void hideTextWindow(Engine& engine) { engine.host().windows.hide(WindowId::TextWindow); }
void showPictureWindow(Engine& engine) { engine.host().windows.show(WindowId::Picture); }
void hidePictureWindow(Engine& engine) { engine.host().windows.hide(WindowId::Picture); }
void clearPictureWindow(Engine& engine) { engine.host().windows.clearPictureArea(); }
void centreTextWindow(Engine& engine) {
  engine.host().windows.centreOnScreen(WindowId::TextWindow);
}
void centrePictureWindow(Engine& engine) {
  engine.host().windows.centreOnScreen(WindowId::Picture);
}

// movetext and movepic read only numbers, from the lower-case statement.
void moveWindow(Engine& engine, WindowId window) {
  RunState& s = engine.state();
  ResetScratch(s);
  cutParameters(s, 2);
  const double x = lenientNumber(s.ParamText[1]);
  const double y = lenientNumber(s.ParamText[2]);
  moveToPixel(engine.host().windows, window, x, y);
}

void moveTextWindow(Engine& engine) { moveWindow(engine, WindowId::TextWindow); }
void movePictureWindow(Engine& engine) { moveWindow(engine, WindowId::Picture); }

void showSlotInPictureWindow(Engine& engine) {
  RunState& s = engine.state();
  ResetScratch(s);
  cutSingleParameter(s);
  engine.host().windows.showSlotInPictureArea(lenientInteger(s.ParamText[1]));
}

// The path is read from the lower-case statement; the host finds the file
// without regard to letter case.
void loadPictureSlot(Engine& engine) {
  RunState& s = engine.state();
  ResetScratch(s);
  cutParameters(s, 2);
  Unescape(s.ParamText[2]);
  Unescape(s.ParamText[1]);
  const int slot = lenientInteger(s.ParamText[1]);
  if (s.ParamText[2].empty()) {
    engine.host().windows.clearSlot(slot);
  } else {
    engine.host().windows.loadPicture(slot, s.ParamText[2]);
  }
}

// Waits until window [w] is clicked. A wait for a window that is hidden or
// absent cannot be ended by a click, so it also ends on a stop request:
// a program can never lock the user out.
void waitForWindowClick(Engine& engine) {
  RunState& s = engine.state();
  takeTextParameters(s, 1);
  const int number = lenientInteger(s.ParamText[1]);
  if (number < 1 || number > 3) throw Failure{failure::kParameter};
  const auto window = static_cast<WindowId>(number);
  Windows& windows = engine.host().windows;
  while (s.ClickedWindow != number) {
    if (s.StopFlag && !windows.isVisible(window)) break;
    windows.waitForClick(window);
  }
  s.ClickedWindow = 0;
}

const CommandSpec kCommands[] = {
    {Keyword::Settext, setTextWindowText},     {Keyword::Showtext, showTextWindow},
    {Keyword::Hidetext, hideTextWindow},       {Keyword::Movetext, moveTextWindow},
    {Keyword::Centertext, centreTextWindow},   {Keyword::Setpic, showSlotInPictureWindow},
    {Keyword::Showpic, showPictureWindow},     {Keyword::Hidepic, hidePictureWindow},
    {Keyword::Clearpic, clearPictureWindow},   {Keyword::Movepic, movePictureWindow},
    {Keyword::Centerpic, centrePictureWindow}, {Keyword::Loadpic, loadPictureSlot},
    {Keyword::Inputwait, waitForWindowClick},
};

}  // namespace

void installWindowCommands(Engine& engine) { engine.install(kCommands); }

}  // namespace wendro
