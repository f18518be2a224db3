// The statements that draw on the stage and reset the output devices.
#include "commands/StageDrawing.h"

#include <cmath>
#include <limits>

#include "commands/Palette.h"
#include "core/Failure.h"
#include "engine/Engine.h"
#include "engine/Numbers.h"
#include "engine/Skeleton.h"
#include "host/Sound.h"
#include "host/Windows.h"

namespace wendro {
namespace {

inline constexpr int kFontSizeInvalid = 1002;

// A strict number as the single-precision value that coordinates and radii
// are held in; beyond the single range it is an overflow (6).
float singleNumber(TextView text) {
  const double value = strictNumber(text);
  if (std::fabs(value) > std::numeric_limits<float>::max()) throw Failure{failure::kOverflow};
  return static_cast<float>(value);
}

// The five parameters of drwline and drwbox, converted colour first, then
// y2, x2, y1, x1.
struct TwoCorners {
  Rgb colour;
  float x1, y1, x2, y2;
};

TwoCorners cutTwoCorners(RunState& s) {
  RestoreCase(s);
  ResetScratch(s);
  cutParameters(s, 5);
  TwoCorners corners{};
  corners.colour = paletteColour(strictInteger(s.ParamText[5]));
  corners.y2 = singleNumber(s.ParamText[4]);
  corners.x2 = singleNumber(s.ParamText[3]);
  corners.y1 = singleNumber(s.ParamText[2]);
  corners.x1 = singleNumber(s.ParamText[1]);
  return corners;
}

void drwline(Engine& e) {
  const TwoCorners c = cutTwoCorners(e.state());
  e.host().windows.drawLine(c.x1, c.y1, c.x2, c.y2, c.colour);
  e.host().windows.yield();
}

void drwbox(Engine& e) {
  const TwoCorners c = cutTwoCorners(e.state());
  e.host().windows.drawBox(c.x1, c.y1, c.x2, c.y2, c.colour);
  e.host().windows.yield();
}

void drwcircle(Engine& e) {
  RunState& s = e.state();
  RestoreCase(s);
  ResetScratch(s);
  cutParameters(s, 4);
  const Rgb colour = paletteColour(strictInteger(s.ParamText[4]));
  const float radius = singleNumber(s.ParamText[3]);
  const float y = singleNumber(s.ParamText[2]);
  const float x = singleNumber(s.ParamText[1]);
  e.host().windows.drawCircle(x, y, radius, colour);
  e.host().windows.yield();
}

// Works on the lower-case statement: only numbers are read.
void pointscr(Engine& e) {
  RunState& s = e.state();
  ResetScratch(s);
  cutParameters(s, 2);
  const double x = lenientNumber(s.ParamText[1]);
  const double y = lenientNumber(s.ParamText[2]);
  e.host().windows.pointInBackColour(x, y);
}

void writescr(Engine& e) {
  RunState& s = e.state();
  takeTextParameters(s, 1);
  // The yield comes before printing, so that the text shows at the next one.
  e.host().windows.yield();
  e.host().windows.printText(s.ParamText[1]);
}

void scrfont(Engine& e) {
  RunState& s = e.state();
  ResetScratch(s);
  RestoreCase(s);
  cutParameters(s, 2);
  const double size = lenientNumber(s.ParamText[1]);
  if (size == 0) throw Failure{kFontSizeInvalid};
  e.host().windows.setStageFontName(s.ParamText[2]);
  e.host().windows.setStageFontSize(static_cast<float>(size));
}

void scrfcolor(Engine& e) {
  RunState& s = e.state();
  takeTextParameters(s, 1);
  e.host().windows.setStageTextColour(paletteColour(lenientInteger(s.ParamText[1])));
}

void printpic(Engine& e) {
  RunState& s = e.state();
  takeTextParameters(s, 3);
  const int slot = lenientInteger(s.ParamText[1]);
  const double x = lenientNumber(s.ParamText[2]);
  const double y = lenientNumber(s.ParamText[3]);
  e.host().windows.paintPicture(slot, x, y);
}

// Takes no parameters and has no failure path of its own.
void clearall(Engine& e) {
  Windows& windows = e.host().windows;
  windows.clearPictureArea();
  windows.destroy(WindowId::Picture);
  windows.destroy(WindowId::TextWindow);
  windows.destroy(WindowId::Stage);
  e.host().sound.mciSend(u"CLOSE BGM");
  e.host().sound.playWave(std::nullopt, Sound::kWaveStop);
  // Not the run's start values (1 and 32767): clearall has its own.
  e.state().RandomBase = 0;
  e.state().RandomSpan = 32762;
  windows.clearAllSlots();
}

const CommandSpec kCommands[] = {
    {Keyword::Drwline, u"drwline", drwline},
    {Keyword::Drwbox, u"drwbox", drwbox},
    {Keyword::Drwcircle, u"drwcircle", drwcircle},
    {Keyword::Pointscr, u"pointscr", pointscr},
    {Keyword::Writescr, u"writescr", writescr},
    {Keyword::Scrfont, u"scrfont", scrfont},
    {Keyword::Scrfcolor, u"scrfcolor", scrfcolor},
    {Keyword::Printpic, u"printpic", printpic},
    {Keyword::Clearall, u"", clearall},
};

}  // namespace

void installStageDrawingCommands(Engine& engine) { engine.install(kCommands); }

}  // namespace wendro
