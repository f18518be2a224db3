// The statements that show, hide, place and size the stage.
#include "commands/StageGeometry.h"

#include <cmath>
#include <iterator>

#include "commands/Palette.h"
#include "commands/WindowPlacement.h"
#include "core/Failure.h"
#include "engine/Engine.h"
#include "engine/Numbers.h"
#include "engine/Skeleton.h"

namespace wendro {
namespace {

inline constexpr int kLastScreenMode = 16;
// Modes above this one have a light background and black text.
inline constexpr int kLastDarkMode = 6;

// Has no failure path of its own: only an unknown mode is reported, under the
// keyword; other failures go to the line-level report.
void setScreenMode(Engine& engine) {
  RunState& s = engine.state();
  ResetScratch(s);
  cutSingleParameter(s);
  const int mode = lenientInteger(s.ParamText[1]);
  Windows& windows = engine.host().windows;
  // The text colour is set whatever the mode, even one that then fails.
  windows.setStageTextColour(kPalette[mode > kLastDarkMode ? kColourBlack : kColourBrightWhite]);
  if (mode == 0) {
    windows.hide(WindowId::Stage);
  } else if (mode >= 1 && mode <= kLastScreenMode) {
    windows.setStageBackColour(kPalette[static_cast<size_t>(mode - 1)]);
    windows.show(WindowId::Stage);
  } else {
    engine.failStatement(keywordText(Keyword::Screen), failure::kBadMode);
  }
}

using StageAction = void (*)(Windows&);

// The actions of scrstate, by state number.
constexpr StageAction kStageStates[] = {
    [](Windows& w) { w.hide(WindowId::Stage); },
    [](Windows& w) { w.setWindowState(WindowId::Stage, WindowState::Normal); },
    [](Windows& w) { w.setWindowState(WindowId::Stage, WindowState::Maximised); },
    [](Windows& w) { w.show(WindowId::Stage); },
    [](Windows& w) { w.setPersistentDrawing(true); },
    [](Windows& w) { w.setPersistentDrawing(false); },
};

// Every failure, whatever its cause, is reported as an unknown mode.
void setStageState(Engine& engine) {
  RunState& s = engine.state();
  try {
    RestoreCase(s);
    cutSingleParameter(s);
    Unescape(s.ParamText[1]);
    const double state = lenientNumber(s.ParamText[1]);
    constexpr double kStates = static_cast<double>(std::size(kStageStates));
    if (state < 0 || state >= kStates || state != std::floor(state))
      throw Failure{failure::kBadMode};
    kStageStates[static_cast<size_t>(state)](engine.host().windows);
  } catch (const Failure&) {
    throw Failure{failure::kBadMode};
  }
}

void moveStage(Engine& engine) {
  RunState& s = engine.state();
  ResetScratch(s);
  cutParameters(s, 2);
  const double x = lenientNumber(s.ParamText[1]);
  const double y = lenientNumber(s.ParamText[2]);
  engine.host().windows.setWindowState(WindowId::Stage, WindowState::Normal);
  moveToPixel(engine.host().windows, WindowId::Stage, x, y);
}

void sizeStage(Engine& engine) {
  RunState& s = engine.state();
  ResetScratch(s);
  cutParameters(s, 2);
  const double width = lenientNumber(s.ParamText[1]);
  const double height = lenientNumber(s.ParamText[2]);
  Windows& windows = engine.host().windows;
  windows.setWindowState(WindowId::Stage, WindowState::Normal);
  const TwipsFactors factors = roundedTwipsFactors(windows);
  windows.setWidthTwips(WindowId::Stage, width * factors.horizontal);
  windows.setHeightTwips(WindowId::Stage, height * factors.vertical);
}

const CommandSpec kCommands[] = {
    {Keyword::Screen, setScreenMode},
    {Keyword::Scrstate, setStageState},
    {Keyword::Movescr, moveStage},
    {Keyword::Scrsize, sizeStage},
};

}  // namespace

void installStageGeometryCommands(Engine& engine) { engine.install(kCommands); }

}  // namespace wendro
