// The go/ body made into steps for its replay.
#include "engine/LoopReplay.h"

#include <cmath>
#include <iterator>
#include <utility>

namespace wendro {
namespace {

ReplayOperand replayOperand(const PreparedOperand& operand, const RunState& state) {
  ReplayOperand made;
  if (operand.slot != 0) {
    made.variable = &state.Variables[operand.slot];
  } else {
    made.writtenAsNumberText = writtenAs(operand, NumberForm::NumberText);
    made.writtenAsPlain = writtenAs(operand, NumberForm::PlainNumberText);
    made.integer = operand.integer;
    made.number = operand.number;
  }
  return made;
}

// The comparison of [condition], with a variable operand on the left where there is one.
void takeCondition(const PreparedCondition& condition, const RunState& state, ReplayStep& step) {
  step.op = condition.cut.op;
  step.left = replayOperand(condition.left, state);
  step.right = replayOperand(condition.right, state);
  step.constantsEqual = condition.left.text == condition.right.text;
  const bool leftVariable = step.left.variable != nullptr;
  const bool rightVariable = step.right.variable != nullptr;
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

// True when [step] tests that [variable] keeps a number before anything else that it does.
bool testsFirst(const ReplayStep& step, const Variable* variable) {
  switch (step.kind) {
    case ReplayKind::Add:
    case ReplayKind::Subtract:
    case ReplayKind::Multiply:
    case ReplayKind::Divide:
      return step.target == variable || step.right.variable == variable;
    case ReplayKind::Copy:
      return step.right.variable == variable;
    case ReplayKind::If:
    case ReplayKind::Elseif:
      return step.left.variable == variable || step.right.variable == variable;
    default:
      return false;
  }
}

// [operand]'s number: false when it is a variable that keeps none.
inline bool numberOf(const ReplayOperand& operand, double& value) {
  if (operand.variable == nullptr) {
    value = operand.number;
    return true;
  }
  value = operand.variable->number();
  return operand.variable->keepsNumber();
}

// True when the variables that [step]'s operands name keep numbers.
inline bool operandsKept(const ReplayStep& step) {
  return (step.left.variable == nullptr || step.left.variable->keepsNumber()) &&
         (step.right.variable == nullptr || step.right.variable->keepsNumber());
}

// Whether [step]'s condition holds, its operands being kept numbers and constants.
[[gnu::always_inline]] inline bool holds(const ReplayStep& step) {
  switch (step.comparison) {
    case Comparison::Numbers: {
      double a;
      double b;
      numberOf(step.left, a);
      numberOf(step.right, b);
      return step.op == u'>' ? a > b : a < b;
    }
    case Comparison::Above:
      return step.left.variable->number() > step.right.number;
    case Comparison::Below:
      return step.left.variable->number() < step.right.number;
    case Comparison::EqualsWritten: {
      const Variable& x = *step.left.variable;
      const bool written = x.form() == NumberForm::NumberText ? step.right.writtenAsNumberText
                                                              : step.right.writtenAsPlain;
      return written && x.number() == step.right.integer;
    }
    case Comparison::EqualsKept: {
      // A negative number is written alike in both forms.
      const Variable& x = *step.left.variable;
      const Variable& y = *step.right.variable;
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

// The IfState values whose lines are skipped, kIfSearching and kIfDone, are the odd ones.
static_assert(kIfSearching % 2 == 1 && kIfDone % 2 == 1 && kIfNone % 2 == 0 && kIfTaking % 2 == 0);
inline bool skipped(int ifState) { return (ifState & 1) != 0; }

// Each step does its work over [ifState], the IfState, and gives true; or gives false, having
// changed nothing, where its line must run the whole way.

// v op n: [kConstant] when n is a constant, else the operand may be a variable.
template <ReplayKind kKind, bool kConstant>
inline bool arithmetic(const ReplayStep& step, int ifState) {
  Variable& variable = *step.target;
  if (!variable.keepsNumber()) return false;
  long y = step.right.integer;
  if (!kConstant && step.right.variable != nullptr) {
    const Variable& operand = *step.right.variable;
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

inline bool setNumber(const ReplayStep& step, int ifState) {
  if (!skipped(ifState)) step.target->setNumber(step.constant, step.form);
  return true;
}

inline bool setText(const ReplayStep& step, int ifState) {
  if (skipped(ifState) || step.target->holdsText(*step.text)) return true;
  return step.target->assignInPlace(*step.text);
}

inline bool copy(const ReplayStep& step, int ifState) {
  const Variable& from = *step.right.variable;
  if (!from.keepsNumber()) return false;
  if (!skipped(ifState)) step.target->setNumber(from.number(), from.form());
  return true;
}

inline bool ifStep(const ReplayStep& step, int& ifState) {
  if (!operandsKept(step)) return false;
  // Skipped, or ignored in a branch being taken.
  if (ifState == kIfNone) ifState = holds(step) ? kIfTaking : kIfSearching;
  return true;
}

// if/ over a kept number, on the left of [kOperator] (">" or "<"), and a constant.
template <char16_t kOperator>
inline bool ifAgainstConstant(const ReplayStep& step, int& ifState) {
  const Variable& x = *step.left.variable;
  if (!x.keepsNumber()) return false;
  if (ifState != kIfNone) return true;
  const bool held =
      kOperator == u'>' ? x.number() > step.right.number : x.number() < step.right.number;
  ifState = held ? kIfTaking : kIfSearching;
  return true;
}

inline bool elseifStep(const ReplayStep& step, int& ifState) {
  if (!operandsKept(step)) return false;
  if (ifState == kIfNone) return false;  // the message for a missing if/
  if (ifState == kIfTaking) {
    ifState = kIfDone;
  } else if (ifState == kIfSearching) {
    ifState = holds(step) ? kIfTaking : kIfSearching;
  }
  return true;
}

inline bool elseallStep(int& ifState) {
  if (ifState == kIfNone) return false;  // the message for a missing if/
  if (ifState != kIfDone) ifState = ifState == kIfTaking ? kIfDone : kIfTaking;
  return true;
}

inline bool endifStep(int& ifState) {
  if (ifState == kIfNone) return false;
  ifState = kIfNone;
  return true;
}

// The loop variable holds the counter's value in plain number text.
constexpr NumberForm kCounterForm = NumberForm::PlainNumberText;

// The action of [step] after its guard, its kind, operand and comparison made.
StepAction actionOf(const ReplayStep& step) {
  const bool constant = step.right.variable == nullptr;
  switch (step.kind) {
    case ReplayKind::Whole:
      return StepAction::Whole;
    case ReplayKind::Add:
      return constant ? StepAction::AddConstant : StepAction::AddVariable;
    case ReplayKind::Subtract:
      return constant ? StepAction::SubtractConstant : StepAction::SubtractVariable;
    case ReplayKind::Multiply:
      return constant ? StepAction::MultiplyConstant : StepAction::MultiplyVariable;
    case ReplayKind::Divide:
      return StepAction::Divide;
    case ReplayKind::SetNumber:
      return StepAction::SetNumber;
    case ReplayKind::SetText:
      return StepAction::SetText;
    case ReplayKind::Copy:
      return StepAction::Copy;
    case ReplayKind::If:
      if (step.comparison == Comparison::Above) return StepAction::IfAbove;
      if (step.comparison == Comparison::Below) return StepAction::IfBelow;
      return StepAction::If;
    case ReplayKind::Elseif:
      return StepAction::Elseif;
    case ReplayKind::Elseall:
      return StepAction::Elseall;
    case ReplayKind::Endif:
      return StepAction::Endif;
  }
  return StepAction::Whole;
}

}  // namespace

ReplayStep replayStepOf(const PreparedLine& line, RunState& state) {
  ReplayStep step;
  const LineReading& reading = line.reading;
  const Variable* guard = nullptr;
  if (line.kind == LineKind::References) {
    // One reference, keeping a number of either sign: the line reads alike for both.
    const LineReading& negative = line.negativeReading;
    if (line.reference == 0 || reading.markers != negative.markers ||
        reading.keyword != negative.keyword || reading.operation != negative.operation ||
        reading.prepared != negative.prepared) {
      return step;
    }
    guard = &state.Variables[line.reference];
  } else if (line.kind != LineKind::Fixed) {
    return step;
  }
  const PreparedStatement* statement = line.statement.get();
  if (reading.markers == 0 && reading.operation != nullptr) {
    const PreparedOperation& operation = statement->operation;
    step.kind = operation.replay;
    step.target = &state.Variables[operation.slot];
    step.right = replayOperand(operation.operand, state);
    step.constant = operation.operand.integer;
    step.text = &operation.operand.text;
    step.form = operation.form;
    if (step.kind == ReplayKind::If) takeCondition(statement->condition, state, step);
  } else if (reading.markers == kMarkEndif) {
    step.kind = ReplayKind::Endif;
  } else if (reading.markers == kMarkElseall) {
    step.kind = ReplayKind::Elseall;
  } else if (reading.markers == kMarkElseif && reading.prepared && statement != nullptr &&
             statement->hasCondition) {
    step.kind = ReplayKind::Elseif;
    takeCondition(statement->condition, state, step);
  }
  if (!testsFirst(step, guard)) step.guard = guard;
  step.guarded = actionOf(step);
  step.action = step.guard != nullptr ? StepAction::Guarded : step.guarded;
  return step;
}

// The steps are threaded: each action ends in the jump to the next step's action, so that the
// processor foresees each jump from the one step before it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"

const ReplayStep* replayPasses(ReplayLoop& loop, const ReplayStep* from, RunState& s) {
  // In the order of StepAction.
  static const void* const kActions[] = {&&whole,
                                         &&guarded,
                                         &&addConstant,
                                         &&addVariable,
                                         &&subtractConstant,
                                         &&subtractVariable,
                                         &&multiplyConstant,
                                         &&multiplyVariable,
                                         &&divide,
                                         &&setNumber,
                                         &&setText,
                                         &&copy,
                                         &&ifAny,
                                         &&ifAbove,
                                         &&ifBelow,
                                         &&elseif,
                                         &&elseall,
                                         &&endif,
                                         &&passEnd};
  static_assert(std::size(kActions) == static_cast<size_t>(StepAction::PassEnd) + 1);
#define WENDRO_DO(action) goto* kActions[static_cast<int>(action)]
#define WENDRO_STEP(label, work) \
  label : {                      \
    if (!(work)) goto whole;     \
    ++step;                      \
    WENDRO_DO(step->action);     \
  }

  const ReplayStep* const first = loop.first;
  const ReplayStep* const last = loop.last;
  const long count = last - first;
  int ifState = s.IfState;
  int value = s.LoopCounter;
  long ran = 0;  // the steps replayed and not yet counted
  if (from == first) loop.variable->setNumber(static_cast<std::int16_t>(value), kCounterForm);
  const ReplayStep* step = from;
  WENDRO_DO(step->action);

whole:
  // The line runs the whole way, over the run state as the steps before it left it.
  ran += step - from;
  s.IfState = static_cast<std::int16_t>(ifState);
  s.LoopCounter = static_cast<std::int16_t>(value);
  *loop.statements += static_cast<std::uint64_t>(ran);
  ran = 0;
  if (!loop.runWhole(*loop.engine, static_cast<int>(step - first) + 1)) return step;
  ifState = s.IfState;
  from = ++step;
  WENDRO_DO(step->action);

guarded:
  if (!step->guard->keepsNumber()) goto whole;
  WENDRO_DO(step->guarded);

  WENDRO_STEP(addConstant, (arithmetic<ReplayKind::Add, true>(*step, ifState)))
  WENDRO_STEP(addVariable, (arithmetic<ReplayKind::Add, false>(*step, ifState)))
  WENDRO_STEP(subtractConstant, (arithmetic<ReplayKind::Subtract, true>(*step, ifState)))
  WENDRO_STEP(subtractVariable, (arithmetic<ReplayKind::Subtract, false>(*step, ifState)))
  WENDRO_STEP(multiplyConstant, (arithmetic<ReplayKind::Multiply, true>(*step, ifState)))
  WENDRO_STEP(multiplyVariable, (arithmetic<ReplayKind::Multiply, false>(*step, ifState)))
  WENDRO_STEP(divide, (arithmetic<ReplayKind::Divide, false>(*step, ifState)))
  WENDRO_STEP(setNumber, setNumber(*step, ifState))
  WENDRO_STEP(setText, setText(*step, ifState))
  WENDRO_STEP(copy, copy(*step, ifState))
  WENDRO_STEP(ifAny, ifStep(*step, ifState))
  WENDRO_STEP(ifAbove, ifAgainstConstant<u'>'>(*step, ifState))
  WENDRO_STEP(ifBelow, ifAgainstConstant<u'<'>(*step, ifState))
  WENDRO_STEP(elseif, elseifStep(*step, ifState))
  WENDRO_STEP(elseall, elseallStep(ifState))
  WENDRO_STEP(endif, endifStep(ifState))

passEnd : {
  ran += from == first ? count : last - from;
  const int next = value + loop.step;
  if (next < -32768 || next > 32767) {
    loop.overflows = true;
    goto done;
  }
  value = next;
  if (loop.step > 0 ? value > loop.end : value < loop.end) goto done;
  loop.variable->setNumber(static_cast<std::int16_t>(value), kCounterForm);
  from = step = first;
  WENDRO_DO(step->action);
}

done:
  s.IfState = static_cast<std::int16_t>(ifState);
  s.LoopCounter = static_cast<std::int16_t>(value);
  *loop.statements += static_cast<std::uint64_t>(ran);
  return nullptr;
#undef WENDRO_STEP
#undef WENDRO_DO
}

#pragma GCC diagnostic pop

}  // namespace wendro
