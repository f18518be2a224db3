// The conditional block: if/, /elseif, /elseall and /endif over IfState.
#include "engine/BlockStatements.h"

#include "core/Failure.h"
#include "engine/CatchFailure.h"
#include "engine/Condition.h"
#include "engine/Engine.h"
#include "engine/EngineStatements.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/Skeleton.h"

namespace wendro {
namespace {

// Evaluates the condition after the first "(" of WorkLine (the case as
// written): "=" compares texts, ">" and "<" lenient numbers. The operator is
// the first "=", else the first ">", else the first "<".
bool conditionHolds(RunState& s) {
  // The case comes back before the view of WorkLine is taken, since changing the text afterwards
  // could leave the view dangling.
  RestoreCase(s);
  ResetScratch(s);
  const TextView line = s.WorkLine;
  const std::optional<ConditionCut> cut = cutCondition(line);
  if (!cut) throw Failure{failure::kParameter};
  Text& left = s.ParamText[1];
  Text& right = s.ParamText[2];
  left.assign(line.substr(cut->leftFrom, cut->leftTo - cut->leftFrom));
  right.assign(line.substr(cut->rightFrom, cut->rightTo - cut->rightFrom));
  // Unescaping waits until the cut is made, so that a character it brings out cannot be taken for
  // the operator or the closing bracket.
  Unescape(right);
  Unescape(left);
  if (cut->op == u'=') return left == right;
  const double x = lenientNumber(left);
  const double y = lenientNumber(right);
  return cut->op == u'>' ? x > y : x < y;
}

bool holds(RunState& s, const PreparedCondition* condition) {
  return condition != nullptr ? condition->holds(s) : conditionHolds(s);
}

void ifStatement(Engine& engine) {
  RunState& s = engine.state();
  // Blocks do not nest: an if/ inside a branch being taken is not evaluated, and the first /endif
  // closes the block. The dispatcher's gates keep this from running while IfState is searching or
  // done.
  if (s.IfState == kIfTaking) return;
  s.IfState = conditionHolds(s) ? kIfTaking : kIfSearching;
}

// if/ over the condition prepared with its line.
void ifPrepared(Engine& engine, const PreparedLine& line) {
  RunState& s = engine.state();
  if (s.IfState == kIfTaking) return;
  s.IfState = line.statement->condition.holds(s) ? kIfTaking : kIfSearching;
}

bool prepareIf(const Engine&, PreparedLine& line) {
  // Engine::prepare sets hasCondition before it calls this. Without a condition the line keeps to
  // ifStatement, which cuts the text when it runs.
  if (!line.statement->hasCondition) return false;
  line.statement->operation.run = ifPrepared;
  line.statement->operation.replay = ReplayKind::If;
  return true;
}

}  // namespace

// Only tells the user; the marker's statement goes on afterwards, so a stray /elseif still
// evaluates its condition and may open a block.
void showMissingIf(Engine& engine, Keyword marker) {
  static constexpr struct {
    Keyword marker;
    TextView head;
  } kHeads[] = {
      {Keyword::Elseif, message::kElseifHead},
      {Keyword::Elseall, message::kElseallHead},
      {Keyword::Endif, message::kEndifHead},
  };
  TextView head;
  for (const auto& row : kHeads) {
    if (row.marker == marker) head = row.head;
  }
  const RunState& s = engine.state();
  engine.showMessage(
      numberText(static_cast<long>(s.LineNo)) + Text(head) + u"\r\r" + Text(message::kNoIf),
      Text(message::kEditorTitle));
}

void elseifStatement(Engine& engine, const PreparedCondition* condition) {
  RunState& s = engine.state();
  if (s.IfState == kIfNone) showMissingIf(engine, Keyword::Elseif);
  // A branch has just run, so the condition is not evaluated and the rest is skipped up to /endif.
  if (s.IfState == kIfTaking) {
    s.IfState = kIfDone;
    return;
  }
  // The dispatcher calls this outside callHandler, so the failure is caught here to be reported
  // under the label of /elseif. IfState then keeps its value, and a search goes on.
  catchFailure([&] { s.IfState = holds(s, condition) ? kIfTaking : kIfSearching; },
               [&](int number) { engine.failStatement(Keyword::Elseif, number); });
}

void installBlockStatements(Engine& engine) { engine.install(Keyword::If, ifStatement, prepareIf); }

}  // namespace wendro
