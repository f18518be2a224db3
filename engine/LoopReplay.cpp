// The go/ body made into steps for its replay.
#include "engine/LoopReplay.h"

#include <cmath>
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

inline bool skipped(int ifState) { return ifState == kIfSearching || ifState == kIfDone; }

// What a step gives: the IfState after it, or kRunsWhole where its line must run the whole way.
constexpr int kRunsWhole = -1;

// v op n: [kConstant] when n is a constant, else the operand may be a variable.
template <ReplayKind kKind, bool kConstant>
inline int arithmetic(const ReplayStep& step, int ifState) {
  Variable& variable = *step.target;
  if (!variable.keepsNumber()) return kRunsWhole;
  long y = step.right.integer;
  if (!kConstant && step.right.variable != nullptr) {
    const Variable& operand = *step.right.variable;
    if (!operand.keepsNumber()) return kRunsWhole;
    y = operand.number();
  }
  if (skipped(ifState)) return ifState;
  long result;
  if (!compute<kKind>(variable.number(), y, result)) return kRunsWhole;
  if (result < -32768 || result > 32767) return kRunsWhole;
  variable.setNumber(static_cast<std::int16_t>(result), NumberForm::NumberText);
  return ifState;
}

inline int setNumber(const ReplayStep& step, int ifState) {
  if (!skipped(ifState)) step.target->setNumber(step.constant, step.form);
  return ifState;
}

inline int copy(const ReplayStep& step, int ifState) {
  const Variable& from = *step.right.variable;
  if (!from.keepsNumber()) return kRunsWhole;
  if (!skipped(ifState)) step.target->setNumber(from.number(), from.form());
  return ifState;
}

[[gnu::always_inline]] inline int ifStep(const ReplayStep& step, int ifState) {
  if (!operandsKept(step)) return kRunsWhole;
  // Skipped, or ignored in a branch being taken.
  if (ifState != kIfNone) return ifState;
  return holds(step) ? kIfTaking : kIfSearching;
}

inline int elseifStep(const ReplayStep& step, int ifState) {
  if (!operandsKept(step)) return kRunsWhole;
  if (ifState == kIfNone) return kRunsWhole;  // the message for a missing if/
  if (ifState == kIfDone) return ifState;
  if (ifState == kIfTaking) return kIfDone;
  return holds(step) ? kIfTaking : kIfSearching;
}

inline int elseallStep(int ifState) {
  if (ifState == kIfNone) return kRunsWhole;  // the message for a missing if/
  if (ifState == kIfDone) return ifState;
  return ifState == kIfTaking ? kIfDone : kIfTaking;
}

inline int endifStep(int ifState) { return ifState == kIfNone ? kRunsWhole : kIfNone; }

// A step whose line refers to a variable that it does not test itself.
[[gnu::noinline]] int runGuarded(const ReplayStep& step, int ifState) {
  if (!step.guard->keepsNumber()) return kRunsWhole;
  switch (step.kind) {
    case ReplayKind::Whole:
      return kRunsWhole;
    case ReplayKind::Add:
      return arithmetic<ReplayKind::Add, false>(step, ifState);
    case ReplayKind::Subtract:
      return arithmetic<ReplayKind::Subtract, false>(step, ifState);
    case ReplayKind::Multiply:
      return arithmetic<ReplayKind::Multiply, false>(step, ifState);
    case ReplayKind::Divide:
      return arithmetic<ReplayKind::Divide, false>(step, ifState);
    case ReplayKind::SetNumber:
      return setNumber(step, ifState);
    case ReplayKind::Copy:
      return copy(step, ifState);
    case ReplayKind::If:
      return ifStep(step, ifState);
    case ReplayKind::Elseif:
      return elseifStep(step, ifState);
    case ReplayKind::Elseall:
      return elseallStep(ifState);
    case ReplayKind::Endif:
      return endifStep(ifState);
  }
  __builtin_unreachable();
}

// Runs [step] after [ifState]: the IfState after it, or kRunsWhole.
[[gnu::always_inline]] inline int run(const ReplayStep& step, int ifState) {
  switch (step.action) {
    case StepAction::Whole:
      return kRunsWhole;
    case StepAction::Guarded:
      return runGuarded(step, ifState);
    case StepAction::AddConstant:
      return arithmetic<ReplayKind::Add, true>(step, ifState);
    case StepAction::AddVariable:
      return arithmetic<ReplayKind::Add, false>(step, ifState);
    case StepAction::SubtractConstant:
      return arithmetic<ReplayKind::Subtract, true>(step, ifState);
    case StepAction::SubtractVariable:
      return arithmetic<ReplayKind::Subtract, false>(step, ifState);
    case StepAction::MultiplyConstant:
      return arithmetic<ReplayKind::Multiply, true>(step, ifState);
    case StepAction::MultiplyVariable:
      return arithmetic<ReplayKind::Multiply, false>(step, ifState);
    case StepAction::Divide:
      return arithmetic<ReplayKind::Divide, false>(step, ifState);
    case StepAction::SetNumber:
      return setNumber(step, ifState);
    case StepAction::Copy:
      return copy(step, ifState);
    case StepAction::If:
      return ifStep(step, ifState);
    case StepAction::Elseif:
      return elseifStep(step, ifState);
    case StepAction::Elseall:
      return elseallStep(ifState);
    case StepAction::Endif:
      return endifStep(ifState);
  }
  __builtin_unreachable();
}

// The action of [step], its kind, guard and operand made.
StepAction actionOf(const ReplayStep& step) {
  if (step.guard != nullptr) return StepAction::Guarded;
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
    case ReplayKind::Copy:
      return StepAction::Copy;
    case ReplayKind::If:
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

// Runs the steps of [first, last) as far as they replay. The dispatch stands at eight places,
// so that in a body of up to eight lines each place always meets the same step, whose kind the
// processor then foresees.
const ReplayStep* runPass(const ReplayStep* step, const ReplayStep* last, int& ifState) {
  while (step != last) {
#define WENDRO_REPLAY_STEP                 \
  {                                        \
    const int after = run(*step, ifState); \
    if (after == kRunsWhole) break;        \
    ifState = after;                       \
    if (++step == last) break;             \
  }
    WENDRO_REPLAY_STEP
    WENDRO_REPLAY_STEP
    WENDRO_REPLAY_STEP
    WENDRO_REPLAY_STEP
    WENDRO_REPLAY_STEP
    WENDRO_REPLAY_STEP
    WENDRO_REPLAY_STEP
    WENDRO_REPLAY_STEP
#undef WENDRO_REPLAY_STEP
  }
  return step;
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
  step.action = actionOf(step);
  return step;
}

const ReplayStep* replaySteps(const ReplayStep* first, const ReplayStep* last, RunState& s) {
  int ifState = s.IfState;
  for (; first != last; ++first) {
    const int after = run(*first, ifState);
    if (after == kRunsWhole) break;
    ifState = after;
  }
  s.IfState = static_cast<std::int16_t>(ifState);
  return first;
}

ReplayedPasses replayPasses(const ReplayStep* first, const ReplayStep* last, ReplayCounter& counter,
                            RunState& s) {
  ReplayedPasses done;
  int ifState = s.IfState;
  const long count = last - first;
  int value = counter.value;
  for (;;) {
    counter.variable->setNumber(static_cast<std::int16_t>(value), NumberForm::PlainNumberText);
    const ReplayStep* step = runPass(first, last, ifState);
    if (step != last) {
      done.stopped = step;
      done.statements += step - first;
      break;
    }
    done.statements += count;
    const int next = value + counter.step;
    if (next < -32768 || next > 32767) {
      counter.overflows = true;
      break;
    }
    value = next;
    if (counter.step > 0 ? value > counter.end : value < counter.end) break;
  }
  counter.value = value;
  s.IfState = static_cast<std::int16_t>(ifState);
  return done;
}

}  // namespace wendro
