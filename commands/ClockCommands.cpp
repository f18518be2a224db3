// The clock statements (year, month, day, hour, minute, second) and timer.
#include "commands/ClockCommands.h"

#include <cmath>

#include "core/Failure.h"
#include "engine/Engine.h"
#include "engine/Numbers.h"
#include "engine/Skeleton.h"
#include "host/Clock.h"
#include "host/Windows.h"

namespace wendro {
namespace {

// The variable of slot [slot] (1..26); any other slot fails with 9.
Variable& variableAt(RunState& state, int slot) {
  if (slot < 1 || slot > kVariableCount) throw Failure{failure::kBadVariable};
  return state.Variables[slot];
}

// The one parameter of a clock statement, cut from the lower-case statement
// and unescaped.
const Text& cutClockParameter(RunState& state) {
  ResetScratch(state);
  cutSingleParameter(state);
  Unescape(state.ParamText[1]);
  return state.ParamText[1];
}

// year(v), month(v), hour(v), minute(v), second(v): one part of the local
// time into the variable with letter v, as plain number text.
template <int LocalTime::*part>
void storeTimePart(Engine& engine) {
  RunState& state = engine.state();
  Variable& variable = variableAt(state, VariableIndex(cutClockParameter(state)));
  variable.assign(plainNumberText(static_cast<long>(engine.host().clock.now().*part)));
}

// day(n): n is the slot number of the variable, not its letter.
void storeDay(Engine& engine) {
  RunState& state = engine.state();
  const double slot = std::nearbyint(lenientNumber(cutClockParameter(state)));
  if (!(slot >= 1 && slot <= kVariableCount)) throw Failure{failure::kBadVariable};
  variableAt(state, static_cast<int>(slot))
      .assign(plainNumberText(static_cast<long>(engine.host().clock.now().day)));
}

// timer(t): pauses t hundredths of a second. It yields first, so that an Esc
// waiting behind a long run of statements reaches the stage.
void pauseRun(Engine& engine) {
  engine.host().windows.yield();
  RunState& state = engine.state();
  ResetScratch(state);
  cutSingleParameter(state);
  const long hundredths = lenientInteger(state.ParamText[1]);
  if (hundredths == 0) return;
  const int milliseconds = checkedInteger(hundredths * 10);
  // A negative pause would block for weeks as an unsigned count: it is none.
  if (milliseconds > 0) engine.host().clock.sleepMilliseconds(milliseconds);
}

const CommandSpec kCommands[] = {
    {Keyword::Timer, pauseRun},
    {Keyword::Month, storeTimePart<&LocalTime::month>},
    {Keyword::Day, storeDay},
    {Keyword::Year, storeTimePart<&LocalTime::year>},
    {Keyword::Minute, storeTimePart<&LocalTime::minute>},
    {Keyword::Second, storeTimePart<&LocalTime::second>},
    {Keyword::Hour, storeTimePart<&LocalTime::hour>},
};

}  // namespace

void installClockCommands(Engine& engine) { engine.install(kCommands); }

}  // namespace wendro
