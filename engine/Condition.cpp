// Conditions of if/ and /elseif.
#include "engine/Condition.h"

namespace wendro {

// Cuts a condition by position and evaluates operands prepared ahead of the run. prepareCondition
// keeps the cut and both operands, and holds compares kept numbers, turning to holdsForTexts for
// "=" or when an operand keeps no number.
std::optional<ConditionCut> cutCondition(TextView statement) {
  const size_t open = statement.find(u'(');
  const size_t from = open == TextView::npos ? 0 : open + 1;
  const TextView condition = statement.substr(from);
  // The priority is by operator, not by position.
  ConditionCut cut;
  size_t at = TextView::npos;
  for (const char16_t op : {u'=', u'>', u'<'}) {
    at = condition.find(op);
    cut.op = op;
    if (at != TextView::npos) break;
  }
  if (at == TextView::npos) return std::nullopt;
  const size_t close = condition.find(u')', at + 1);
  if (close == TextView::npos) return std::nullopt;
  // Positions found in the condition are moved by from to count in the statement: "(5>3)" has from
  // 1, at 1 and close 3, giving left 1 to 2 and right 3 to 4.
  cut.leftFrom = from;
  cut.leftTo = from + at;
  cut.rightFrom = from + at + 1;
  cut.rightTo = from + close;
  return cut;
}

bool PreparedCondition::holdsForTexts(const RunState& state) const {
  if (cut.op == u'=') return left.textIn(state) == right.textIn(state);
  const double x = left.numberIn(state);
  const double y = right.numberIn(state);
  return cut.op == u'>' ? x > y : x < y;
}

bool prepareCondition(TextView statement, PreparedCondition& condition) {
  const std::optional<ConditionCut> cut = cutCondition(statement);
  if (!cut) return false;
  condition.cut = *cut;
  return prepareOperand(statement, cut->rightFrom, cut->rightTo, condition.right) &&
         prepareOperand(statement, cut->leftFrom, cut->leftTo, condition.left);
}

}  // namespace wendro
