// The go/ body made into steps for its replay: statements over numbers that variables keep and
// constants, which run pass after pass without looking at the lines' text.
#pragma once

#include <cstdint>

#include "engine/PreparedLine.h"
#include "engine/RunState.h"

namespace wendro {

// An operand of a step: a constant, or a variable that must keep a number.
struct ReplayOperand {
  const Variable* variable = nullptr;  // the variable, or none for the constant below
  // For "=": the constant's text is how a kept number is written, in number text and in plain
  // number text, and that number.
  bool writtenAsNumberText = false;
  bool writtenAsPlain = false;
  std::int16_t integer = 0;
  double number = 0;  // the constant's lenient number
};

// How a condition's operands are compared.
enum class Comparison : std::uint8_t {
  Numbers,        // ">" or "<" between two operands, constants or kept numbers
  Above,          // a kept number > the constant's number
  Below,          // a kept number < the constant's number
  EqualsWritten,  // "=" between a kept number's text and the constant's
  EqualsKept,     // "=" between two kept numbers' texts
  Constant,       // "=" between two constants: constantsEqual
};

// What the replay does for a step: its kind, made particular to its operand and its guard.
enum class StepAction : std::uint8_t {
  Whole,
  Guarded,  // the guard is tested, then the kind is done
  AddConstant,
  AddVariable,
  SubtractConstant,
  SubtractVariable,
  MultiplyConstant,
  MultiplyVariable,
  Divide,
  SetNumber,
  Copy,
  If,
  Elseif,
  Elseall,
  Endif,
};

// One statement of the body, as its replay runs it.
struct ReplayStep {
  StepAction action = StepAction::Whole;
  ReplayKind kind = ReplayKind::Whole;
  Comparison comparison = Comparison::Numbers;
  // The variable that the line refers to, which must keep a number for the line to read as
  // prepared (References lines), where the step does not test it anyway; else none.
  const Variable* guard = nullptr;
  Variable* target = nullptr;  // the variable stored into
  NumberForm form = NumberForm::NumberText;
  char16_t op = u'=';           // a condition's operator
  bool constantsEqual = false;  // "=" between two constants
  std::int16_t constant = 0;    // the number SetNumber stores
  ReplayOperand left;
  ReplayOperand right;  // the operand of arithmetic and Copy
};

// The step that replays [line], a collected body line, as its statement's prepared work does
// it over the variables of [state]; Whole where there is none.
ReplayStep replayStepOf(const PreparedLine& line, RunState& state);

// The counter of a running go/ loop, as its passes replay.
struct ReplayCounter {
  int value = 0;  // the pass's value
  int end = 0;
  int step = 0;
  Variable* variable = nullptr;  // the loop variable
  bool overflows = false;        // the value after the last pass leaves 16 bits
};

// How far replayPasses went: the step at which a pass stopped, or none when the counter is
// done; the statements that ran as steps.
struct ReplayedPasses {
  const ReplayStep* stopped = nullptr;
  long statements = 0;
};

// Runs passes of the body [first, last) as steps, each storing [counter]'s value in the loop
// variable first, while every step replays: up to the step that must run the whole way, in the
// pass of counter.value, or to the end of the counter.
ReplayedPasses replayPasses(const ReplayStep* first, const ReplayStep* last, ReplayCounter& counter,
                            RunState& s);

// Runs the steps from [first] on, as the whole lines would, up to [last] or to the first step
// that must run the whole way (a value that is not a kept number, a failure, a message to
// show), which it leaves unchanged; gives that step, or [last].
const ReplayStep* replaySteps(const ReplayStep* first, const ReplayStep* last, RunState& s);

}  // namespace wendro
