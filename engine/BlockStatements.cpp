// The conditional block: if/, /elseif, /elseall and /endif over IfState.
#include "engine/BlockStatements.h"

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
  RestoreCase(s);
  ResetScratch(s);
  TextView condition = s.WorkLine;
  const size_t open = condition.find(u'(');
  if (open != TextView::npos) condition = condition.substr(open + 1);
  char16_t op = u'=';
  size_t at = condition.find(u'=');
  for (char16_t other : {u'>', u'<'}) {
    if (at != TextView::npos) break;
    op = other;
    at = condition.find(other);
  }
  if (at == TextView::npos) throw Failure{failure::kParameter};
  const size_t close = condition.find(u')', at + 1);
  if (close == TextView::npos) throw Failure{failure::kParameter};
  Text& left = s.ParamText[1];
  Text& right = s.ParamText[2];
  left.assign(condition.substr(0, at));
  right.assign(condition.substr(at + 1, close - at - 1));
  Unescape(right);
  Unescape(left);
  if (op == u'=') return left == right;
  const double x = lenientNumber(left);
  const double y = lenientNumber(right);
  return op == u'>' ? x > y : x < y;
}

void showMissingIf(Engine& engine, TextView head) {
  const RunState& s = engine.state();
  engine.showMessage(
      numberText(static_cast<long>(s.LineNo)) + Text(head) + u"\r\r" + Text(message::kNoIf),
      Text(message::kEditorTitle));
}

void ifStatement(Engine& engine) {
  RunState& s = engine.state();
  if (s.IfState == kIfTaking) return;
  s.IfState = conditionHolds(s) ? kIfTaking : kIfSearching;
}

}  // namespace

void elseifStatement(Engine& engine) {
  RunState& s = engine.state();
  if (s.IfState == kIfNone) showMissingIf(engine, message::kElseifHead);
  if (s.IfState == kIfTaking) {
    s.IfState = kIfDone;
    return;
  }
  try {
    s.IfState = conditionHolds(s) ? kIfTaking : kIfSearching;
  } catch (const Failure& f) {
    engine.failStatement(u"elseif/", f.number);
  }
}

void elseallStatement(Engine& engine) {
  RunState& s = engine.state();
  if (s.IfState == kIfNone) showMissingIf(engine, message::kElseallHead);
  s.IfState = s.IfState == kIfTaking ? kIfDone : kIfTaking;
}

void endifStatement(Engine& engine) {
  RunState& s = engine.state();
  if (s.IfState == kIfNone) showMissingIf(engine, message::kEndifHead);
  s.IfState = kIfNone;
}

void installBlockStatements(Engine& engine) { engine.install(Keyword::If, u"if/", ifStatement); }

}  // namespace wendro
