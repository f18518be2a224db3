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

void drawStageLine(Engine& engine) {
  const TwoCorners c = cutTwoCorners(engine.state());
  engine.host().windows.drawLine(c.x1, c.y1, c.x2, c.y2, c.colour);
  engine.host().windows.yield();
}

void drawStageBox(Engine& engine) {
  const TwoCorners c = cutTwoCorners(engine.state());
  engine.host().windows.drawBox(c.x1, c.y1, c.x2, c.y2, c.colour);
  engine.host().windows.yield();
}

void drawStageCircle(Engine& engine) {
  RunState& s = engine.state();
  RestoreCase(s);
  ResetScratch(s);
  cutParameters(s, 4);
  const Rgb colour = paletteColour(strictInteger(s.ParamText[4]));
  const float radius = singleNumber(s.ParamText[3]);
  const float y = singleNumber(s.ParamText[2]);
  const float x = singleNumber(s.ParamText[1]);
  engine.host().windows.drawCircle(x, y, radius, colour);
  engine.host().windows.yield();
}

// Works on the lower-case statement: only numbers are read.
void setStagePoint(Engine& engine) {
  RunState& s = engine.state();
  ResetScratch(s);
  cutParameters(s, 2);
  const double x = lenientNumber(s.ParamText[1]);
  const double y = lenientNumber(s.ParamText[2]);
  engine.host().windows.pointInBackColour(x, y);
}

void writeOnStage(Engine& engine) {
  RunState& s = engine.state();
  takeTextParameters(s, 1);
  // The yield comes before printing, so that the text shows at the next one.
  engine.host().windows.yield();
  engine.host().windows.printText(s.ParamText[1]);
}

void setStageFont(Engine& engine) {
  RunState& s = engine.state();
  ResetScratch(s);
  RestoreCase(s);
  cutParameters(s, 2);
  const double size = lenientNumber(s.ParamText[1]);
  if (size == 0) throw Failure{failure::kFontSize};
  engine.host().windows.setStageFontName(s.ParamText[2]);
  engine.host().windows.setStageFontSize(static_cast<float>(size));
}

void colourStageText(Engine& engine) {
  RunState& s = engine.state();
  takeTextParameters(s, 1);
  engine.host().windows.setStageTextColour(paletteColour(lenientInteger(s.ParamText[1])));
}

void paintSlotOnStage(Engine& engine) {
  RunState& s = engine.state();
  takeTextParameters(s, 3);
  const int slot = lenientInteger(s.ParamText[1]);
  const double x = lenientNumber(s.ParamText[2]);
  const double y = lenientNumber(s.ParamText[3]);
  engine.host().windows.paintPicture(slot, x, y);
}

// Takes no parameters and has no failure path of its own.
void resetOutputs(Engine& engine) {
  Windows& windows = engine.host().windows;
  windows.clearPictureArea();
  windows.destroy(WindowId::Picture);
  windows.destroy(WindowId::TextWindow);
  windows.destroy(WindowId::Stage);
  engine.host().sound.mciSend(u"CLOSE BGM");
  engine.host().sound.playWave(std::nullopt, Sound::kWaveStop);
  // Not the run's start values (1 and 32767): clearall has its own.
  engine.state().RandomBase = 0;
  engine.state().RandomSpan = 32762;
  windows.clearAllSlots();
}

const CommandSpec kCommands[] = {
    {Keyword::Drwline, drawStageLine},     {Keyword::Drwbox, drawStageBox},
    {Keyword::Drwcircle, drawStageCircle}, {Keyword::Pointscr, setStagePoint},
    {Keyword::Writescr, writeOnStage},     {Keyword::Scrfont, setStageFont},
    {Keyword::Scrfcolor, colourStageText}, {Keyword::Printpic, paintSlotOnStage},
    {Keyword::Clearall, resetOutputs},
};

}  // namespace

void installStageDrawingCommands(Engine& engine) { engine.install(kCommands); }

}  // namespace wendro
