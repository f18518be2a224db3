// The go/ body made into steps for its replay.
#include "engine/LoopReplay.h"

#include <cmath>
#include <utility>

#include "engine/Numbers.h"

namespace wendro {
namespace {

// True when [operand], a constant, is written as [form] writes its integer.
bool writtenAs(const PreparedOperand& operand, NumberForm form) {
  if (!operand.hasInteger) return false;
  Text written;
  if (form == NumberForm::NumberText) {
    assignNumberText(written, operand.integer);
  } else {
    assignPlainNumberText(written, operand.integer);
  }
  return written == operand.text;
}

ReplayOperand replayOperand(const PreparedOperand& operand) {
  ReplayOperand made;
  made.slot = static_cast<std::uint8_t>(operand.slot);
  if (operand.slot == 0) {
    made.writtenAsNumberText = writtenAs(operand, NumberForm::NumberText);
    made.writtenAsPlain = writtenAs(operand, NumberForm::PlainNumberText);
    made.integer = operand.integer;
    made.number = operand.number;
  }
  return made;
}

// The comparison of [condition], with a variable operand on the left where there is one.
void takeCondition(const PreparedCondition& condition, ReplayStep& step) {
  step.op = condition.cut.op;
  step.left = replayOperand(condition.left);
  step.right = replayOperand(condition.right);
  step.constantsEqual = condition.left.text == condition.right.text;
  const bool leftVariable = step.left.slot != 0;
  const bool rightVariable = step.right.slot != 0;
  if (!leftVariable && rightVariable) {
    std::swap(step.left, step.right);
    if (step.op != u'=') step.op = step.op == u'>' ? u'<' : u'>';
  }
  if (step.op != u'=') {
    step.comparison = leftVariable != rightVariable
                          ? (step.op == u'>' ? Comparison::Above : Comparison::Below)
                          : Comparison::Numbers;
  } else if (leftVariable && rightVariable) {
    step.comparison = Comparison::EqualsKept;
  } else if (leftVariable || rightVariable) {
    step.comparison = Comparison::EqualsWritten;
  } else {
    step.comparison = Comparison::Constant;
  }
}

// True when [step] tests that [slot] keeps a number before anything else that it does.
bool testsFirst(const ReplayStep& step, int slot) {
  switch (step.kind) {
    case ReplayKind::Add:
    case ReplayKind::Subtract:
    case ReplayKind::Multiply:
    case ReplayKind::Divide:
      return step.slot == slot || step.right.slot == slot;
    case ReplayKind::Copy:
      return step.right.slot == slot;
    case ReplayKind::If:
    case ReplayKind::Elseif:
      return step.left.slot == slot || step.right.slot == slot;
    default:
      return false;
  }
}

// [operand]'s number: false when it is a variable that keeps none.
inline bool numberOf(const ReplayOperand& operand, const RunState& s, double& value) {
  if (operand.slot == 0) {
    value = operand.number;
    return true;
  }
  const Variable& variable = s.Variables[operand.slot];
  value = variable.number();
  return variable.keepsNumber();
}

// True when the variables that [step]'s operands name keep numbers.
inline bool operandsKept(const ReplayStep& step, const RunState& s) {
  return (step.left.slot == 0 || s.Variables[step.left.slot].keepsNumber()) &&
         (step.right.slot == 0 || s.Variables[step.right.slot].keepsNumber());
}

// Whether [step]'s condition holds, its operands being kept numbers and constants.
inline bool holds(const ReplayStep& step, const RunState& s) {
  const Variable& x = s.Variables[step.left.slot];
  switch (step.comparison) {
    case Comparison::Numbers: {
      double a;
      double b;
      numberOf(step.left, s, a);
      numberOf(step.right, s, b);
      return step.op == u'>' ? a > b : a < b;
    }
    case Comparison::Above:
      return x.number() > step.right.number;
    case Comparison::Below:
      return x.number() < step.right.number;
    case Comparison::EqualsWritten: {
      const bool written = x.form() == NumberForm::NumberText ? step.right.writtenAsNumberText
                                                              : step.right.writtenAsPlain;
      return written && x.number() == step.right.integer;
    }
    case Comparison::EqualsKept: {
      // A negative number is written alike in both forms.
      const Variable& y = s.Variables[step.right.slot];
      return x.number() == y.number() && (x.form() == y.form() || x.number() < 0);
    }
    case Comparison::Constant:
      return step.constantsEqual;
  }
  return false;
}

// x op y for the arithmetic steps, in [result]: false for a division by zero.
template <ReplayKind kKind>
inline bool compute(long x, long y, long& result) {
  if constexpr (kKind == ReplayKind::Add) {
    result = x + y;
  } else if constexpr (kKind == ReplayKind::Subtract) {
    result = x - y;
  } else if constexpr (kKind == ReplayKind::Multiply) {
    result = x * y;
  } else {
    if (y == 0) return false;
    result = static_cast<long>(std::nearbyint(static_cast<double>(x) / static_cast<double>(y)));
  }
  return true;
}

inline bool skipped(int ifState) { return ifState == kIfSearching || ifState == kIfDone; }

template <ReplayKind kKind>
inline bool arithmetic(const ReplayStep& step, RunState& s, int ifState) {
  Variable& variable = s.Variables[step.slot];
  if (!variable.keepsNumber()) return false;
  long y = step.right.integer;
  if (step.right.slot != 0) {
    const Variable& operand = s.Variables[step.right.slot];
    if (!operand.keepsNumber()) return false;
    y = operand.number();
  }
  if (skipped(ifState)) return true;
  long result;
  if (!compute<kKind>(variable.number(), y, result)) return false;
  if (result < -32768 || result > 32767) return false;
  variable.setNumber(static_cast<std::int16_t>(result), NumberForm::NumberText);
  return true;
}

// Runs [step], with IfState in [ifState]; false where it must run the whole way.
[[gnu::always_inline]] inline bool run(const ReplayStep& step, RunState& s, int& ifState) {
  if (step.guard != 0 && !s.Variables[step.guard].keepsNumber()) return false;
  switch (step.kind) {
    case ReplayKind::Whole:
      return false;
    case ReplayKind::Add:
      return arithmetic<ReplayKind::Add>(step, s, ifState);
    case ReplayKind::Subtract:
      return arithmetic<ReplayKind::Subtract>(step, s, ifState);
    case ReplayKind::Multiply:
      return arithmetic<ReplayKind::Multiply>(step, s, ifState);
    case ReplayKind::Divide:
      return arithmetic<ReplayKind::Divide>(step, s, ifState);
    case ReplayKind::SetNumber:
      if (!skipped(ifState)) s.Variables[step.slot].setNumber(step.constant, step.form);
      return true;
    case ReplayKind::Copy: {
      const Variable& from = s.Variables[step.right.slot];
      if (!from.keepsNumber()) return false;
      if (!skipped(ifState)) s.Variables[step.slot].setNumber(from.number(), from.form());
      return true;
    }
    case ReplayKind::If:
      if (!operandsKept(step, s)) return false;
      // Skipped, or ignored in a branch being taken.
      if (ifState != kIfNone) return true;
      ifState = holds(step, s) ? kIfTaking : kIfSearching;
      return true;
    case ReplayKind::Elseif:
      if (!operandsKept(step, s)) return false;
      if (ifState == kIfNone) return false;  // the message for a missing if/
      if (ifState == kIfDone) return true;
      if (ifState == kIfTaking) {
        ifState = kIfDone;
      } else {
        ifState = holds(step, s) ? kIfTaking : kIfSearching;
      }
      return true;
    case ReplayKind::Elseall:
      if (ifState == kIfNone) return false;  // the message for a missing if/
      if (ifState != kIfDone) ifState = ifState == kIfTaking ? kIfDone : kIfTaking;
      return true;
    case ReplayKind::Endif:
      if (ifState == kIfNone) return false;
      ifState = kIfNone;
      return true;
  }
  __builtin_unreachable();
}

}  // namespace

ReplayStep replayStepOf(const PreparedLine& line) {
  ReplayStep step;
  const LineReading& reading = line.reading;
  int guard = 0;
  if (line.kind == LineKind::References) {
    // One reference, keeping a number of either sign: the line reads alike for both.
    const LineReading& negative = line.negativeReading;
    if (line.reference == 0 || reading.markers != negative.markers ||
        reading.keyword != negative.keyword || reading.operation != negative.operation ||
        reading.prepared != negative.prepared) {
      return step;
    }
    guard = line.reference;
  } else if (line.kind != LineKind::Fixed) {
    return step;
  }
  const PreparedStatement* statement = line.statement.get();
  if (reading.markers == 0 && reading.operation != nullptr) {
    const PreparedOperation& operation = statement->operation;
    step.kind = operation.replay;
    step.slot = static_cast<std::uint8_t>(operation.slot);
    step.right = replayOperand(operation.operand);
    step.constant = operation.operand.integer;
    step.form = operation.form;
    if (step.kind == ReplayKind::If) takeCondition(statement->condition, step);
  } else if (reading.markers == kMarkEndif) {
    step.kind = ReplayKind::Endif;
  } else if (reading.markers == kMarkElseall) {
    step.kind = ReplayKind::Elseall;
  } else if (reading.markers == kMarkElseif && reading.prepared && statement != nullptr &&
             statement->hasCondition) {
    step.kind = ReplayKind::Elseif;
    takeCondition(statement->condition, step);
  }
  if (!testsFirst(step, guard)) step.guard = static_cast<std::uint8_t>(guard);
  return step;
}

const ReplayStep* replaySteps(const ReplayStep* first, const ReplayStep* last, RunState& s) {
  int ifState = s.IfState;
  for (; first != last; ++first) {
    if (!run(*first, s, ifState)) break;
  }
  s.IfState = static_cast<std::int16_t>(ifState);
  return first;
}

}  // namespace wendro
