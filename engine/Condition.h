// Conditions of if/ and /elseif: how one is cut from its statement, and one prepared before it
// runs.
#pragma once

#include <optional>

#include "core/Text.h"
#include "engine/PreparedOperand.h"
#include "engine/RunState.h"

namespace wendro {

// Where the parts of a condition stand in its statement.
struct ConditionCut {
  char16_t op = u'=';  // "=", ">" or "<"
  size_t leftFrom = 0;
  size_t leftTo = 0;
  size_t rightFrom = 0;
  size_t rightTo = 0;
};

// Cuts the condition after the first "(" of [statement] (all of it without one): the operator
// is the first "=", else the first ">", else the first "<"; the left operand is the text before
// it, the right one the text after it up to the next ")". Nothing when there is no operator or
// no ")" after it (failure 5).
std::optional<ConditionCut> cutCondition(TextView statement);

// A condition whose operands are each a constant or one variable's value.
struct PreparedCondition {
  ConditionCut cut;
  PreparedOperand left;
  PreparedOperand right;

  // "=" compares the texts, ">" and "<" their lenient numbers.
  bool holds(const RunState& state) const {
    double x;
    double y;
    if (cut.op == u'=' || !left.keptNumber(state, x) || !right.keptNumber(state, y)) {
      return holdsForTexts(state);
    }
    return cut.op == u'>' ? x > y : x < y;
  }

 private:
  bool holdsForTexts(const RunState& state) const;
};

// Prepares the condition of [statement], a line whose only expansions are references to
// values of the shape Number or NegativeNumber, which hold none of "(", "=", ">", "<" and ")".
// False when it cannot be cut or an operand is a mix of text and references.
bool prepareCondition(TextView statement, PreparedCondition& condition);

}  // namespace wendro
