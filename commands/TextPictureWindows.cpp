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

void settext(Engine& e) {
  RunState& s = e.state();
  takeTextParameters(s, 1);
  e.host().windows.setLabelText(s.ParamText[1]);
}

// The statements without parameters ignore the rest of the line.
void showtext(Engine& e) { e.host().windows.show(WindowId::TextWindow); }
void hidetext(Engine& e) { e.host().windows.hide(WindowId::TextWindow); }
void showpic(Engine& e) { e.host().windows.show(WindowId::Picture); }
void hidepic(Engine& e) { e.host().windows.hide(WindowId::Picture); }
void clearpic(Engine& e) { e.host().windows.clearPictureArea(); }
void centertext(Engine& e) { centreOnScreen(e.host().windows, WindowId::TextWindow); }
void centerpic(Engine& e) { centreOnScreen(e.host().windows, WindowId::Picture); }

// movetext and movepic read only numbers, from the lower-case statement.
void moveWindow(Engine& e, WindowId window) {
  RunState& s = e.state();
  ResetScratch(s);
  cutParameters(s, 2);
  const double x = lenientNumber(s.ParamText[1]);
  const double y = lenientNumber(s.ParamText[2]);
  moveToPixel(e.host().windows, window, x, y);
}

void movetext(Engine& e) { moveWindow(e, WindowId::TextWindow); }
void movepic(Engine& e) { moveWindow(e, WindowId::Picture); }

void setpic(Engine& e) {
  RunState& s = e.state();
  ResetScratch(s);
  cutSingleParameter(s);
  e.host().windows.showSlotInPictureArea(lenientInteger(s.ParamText[1]));
}

// The path is read from the lower-case statement; the host finds the file
// without regard to letter case.
void loadpic(Engine& e) {
  RunState& s = e.state();
  ResetScratch(s);
  cutParameters(s, 2);
  Unescape(s.ParamText[2]);
  Unescape(s.ParamText[1]);
  const int slot = lenientInteger(s.ParamText[1]);
  if (s.ParamText[2].empty()) {
    e.host().windows.clearSlot(slot);
  } else {
    e.host().windows.loadPicture(slot, s.ParamText[2]);
  }
}

// Waits until window [w] is clicked. A wait for a window that is hidden or
// absent cannot be ended by a click, so it also ends on a stop request:
// a program can never lock the user out.
void inputwait(Engine& e) {
  RunState& s = e.state();
  takeTextParameters(s, 1);
  const int number = lenientInteger(s.ParamText[1]);
  if (number < 1 || number > 3) throw Failure{failure::kParameter};
  const auto window = static_cast<WindowId>(number);
  Windows& windows = e.host().windows;
  while (s.ClickedWindow != number) {
    if (s.StopFlag && !windows.isVisible(window)) break;
    windows.waitForClick(window);
  }
  s.ClickedWindow = 0;
}

const CommandSpec kCommands[] = {
    {Keyword::Settext, u"Settext", settext},
    {Keyword::Showtext, u"", showtext},
    {Keyword::Hidetext, u"", hidetext},
    {Keyword::Movetext, u"Movetext", movetext},
    {Keyword::Centertext, u"", centertext},
    {Keyword::Setpic, u"setpic", setpic},
    {Keyword::Showpic, u"", showpic},
    {Keyword::Hidepic, u"", hidepic},
    {Keyword::Clearpic, u"", clearpic},
    {Keyword::Movepic, u"movepic", movepic},
    {Keyword::Centerpic, u"", centerpic},
    {Keyword::Loadpic, u"loadpic", loadpic},
    {Keyword::Inputwait, u"inputwait", inputwait},
};

}  // namespace

void installWindowCommands(Engine& engine) { engine.install(kCommands); }

}  // namespace wendro
