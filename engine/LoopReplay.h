// The go/ body made into steps for its replay: statements over numbers that variables keep and
// constants, which run pass after pass without looking at the lines' text.
#pragma once

#include <cstdint>

#include "engine/PreparedLine.h"
#include "engine/RunState.h"

namespace wendro {

class Engine;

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

// What the replay does for a step: its kind, made particular to its operand, its comparison
// and its guard.
enum class StepAction : std::uint8_t {
  Whole,
  Guarded,  // the guard is tested, then the step's action after its guard is done
  AddConstant,
  AddVariable,
  SubtractConstant,
  SubtractVariable,
  MultiplyConstant,
  MultiplyVariable,
  Divide,
  SetNumber,
  SetText,
  Copy,
  If,
  IfAbove,  // if/ with the comparison Above
  IfBelow,  // if/ with the comparison Below
  Elseif,
  Elseall,
  Endif,
  PassEnd,  // the end of the body, after its last step
};

// One statement of the body, as its replay runs it.
struct ReplayStep {
  StepAction action = StepAction::Whole;
  StepAction guarded = StepAction::Whole;  // the action after the guard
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
  const Text* text = nullptr;   // the text SetText stores
  ReplayOperand left;
  ReplayOperand right;  // the operand of arithmetic and Copy
};

// The step that replays [line], a collected body line, as its statement's prepared work does
// it over the variables of [state]; Whole where there is none.
ReplayStep replayStepOf(const PreparedLine& line, RunState& state);

// Runs body line [slot] of [engine]'s loop the whole way, for a step that does not replay;
// gives whether the steps after it may replay.
using WholeLineRun = bool (*)(Engine& engine, int slot);

// A running go/ loop, as its passes replay: its steps, its counter, whose value is LoopCounter,
// and what runs a line the whole way.
struct ReplayLoop {
  // The steps of the body, [first, last); the one at [last] is kPassEnd.
  const ReplayStep* first = nullptr;
  const ReplayStep* last = nullptr;
  int end = 0;
  int step = 0;
  Variable* variable = nullptr;  // the loop variable
  WholeLineRun runWhole = nullptr;
  Engine* engine = nullptr;
  std::uint64_t* statements = nullptr;  // the count of statements executed
  bool overflows = false;               // the value after the last pass leaves 16 bits
};

// The step after the last one of a body.
inline constexpr ReplayStep kPassEnd = [] {
  ReplayStep step;
  step.action = StepAction::PassEnd;
  return step;
}();

// Runs the steps of [loop] from [from] on, pass after pass; a pass from the first step stores
// the counter's value in the loop variable first (one that [from] resumes has stored it).
// Where a step does not replay, runWhole runs its line the whole way, and the replay goes on
// after it as long as that says it may. Gives the step whose line ran the whole way last,
// after which the steps may not replay, or none when the counter is done. IfState, LoopCounter
// and the count of statements are brought up to date before a line runs the whole way and at
// the end.
const ReplayStep* replayPasses(ReplayLoop& loop, const ReplayStep* from, RunState& s);

}  // namespace wendro
