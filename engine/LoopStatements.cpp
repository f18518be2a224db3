// The go/ header of a counted loop; collecting and running are the engine's.
#include "core/Failure.h"
#include "engine/CatchFailure.h"
#include "engine/Engine.h"
#include "engine/EngineStatements.h"
#include "engine/Numbers.h"
#include "engine/Skeleton.h"

namespace wendro {
namespace {

// Cuts go/(v=start,end,step) into ParamText 1..4: v up to the first "=",
// start up to the first ",", end up to the next ",", step up to the first
// ")". A missing separator throws 5.
void cutLoopHeader(RunState& s) {
  const TextView line = s.WorkLine;
  size_t from = line.find(u'(');
  from = from == TextView::npos ? 0 : from + 1;
  static constexpr char16_t kSeparators[] = {u'=', u',', u',', u')'};
  for (int i = 0; i < 4; ++i) {
    const size_t at = line.find(kSeparators[i], from);
    if (at == TextView::npos) throw Failure{failure::kParameter};
    s.ParamText[i + 1].assign(line.substr(from, at - from));
    from = at + 1;
  }
}

void setUpLoop(Engine& engine) {
  RunState& s = engine.state();
  if (s.loopOpen()) throw Failure{failure::kLoopTwice};
  RestoreCase(s);
  ResetScratch(s);
  cutLoopHeader(s);
  Text& variable = s.ParamText[1];
  Text& start = s.ParamText[2];
  Text& end = s.ParamText[3];
  Text& step = s.ParamText[4];
  Unescape(end);
  Unescape(step);
  Unescape(start);
  Unescape(variable);
  s.LoopVar = static_cast<std::int16_t>(VariableIndex(variable));
  s.LoopStart = lenientInteger(start);
  s.LoopEnd = lenientInteger(end);
  s.LoopStep = lenientInteger(step);
  storeVariable(s, s.LoopVar, Text());
  if ((s.LoopStep > 0 && s.LoopEnd < s.LoopStart) || (s.LoopStep < 0 && s.LoopStart < s.LoopEnd)) {
    throw Failure{failure::kLoopStepAway};
  }
  if (s.LoopStep == 0) throw Failure{failure::kLoopStepZero};
}

// The failure path of go/ resets the loop state, whatever failed.
void openLoop(Engine& engine) {
  catchFailure([&] { setUpLoop(engine); },
               [&](int number) {
                 engine.resetLoopState();
                 throw Failure{number};
               });
}

}  // namespace

void installLoopStatements(Engine& engine) { engine.install(Keyword::Go, openLoop); }

}  // namespace wendro
