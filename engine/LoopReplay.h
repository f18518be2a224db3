// The go/ body made into steps for its replay: statements over numbers that variables keep and
// constants, which run pass after pass without looking at the lines' text.
#pragma once

#include <cstdint>

#include "engine/PreparedLine.h"
#include "engine/RunState.h"

namespace wendro {

// An operand of a step: a constant, or a variable that must keep a number.
struct ReplayOperand {
  std::uint8_t slot = 0;  // 1..26, or 0 for the constant below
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

// One statement of the body, as its replay runs it.
struct ReplayStep {
  ReplayKind kind = ReplayKind::Whole;
  // The variable that the line refers to, which must keep a number for the line to read as
  // prepared (References lines), where the step does not test it anyway; else 0.
  std::uint8_t guard = 0;
  Comparison comparison = Comparison::Numbers;
  std::uint8_t slot = 0;  // the variable stored into
  NumberForm form = NumberForm::NumberText;
  char16_t op = u'=';           // a condition's operator
  bool constantsEqual = false;  // "=" between two constants
  std::int16_t constant = 0;    // the number SetNumber stores
  ReplayOperand left;
  ReplayOperand right;  // the operand of arithmetic and Copy
};

// The step that replays [line], a collected body line, as its statement's prepared work does
// it; Whole where there is none.
ReplayStep replayStepOf(const PreparedLine& line);

// Runs the steps from [first] on, as the whole lines would, up to [last] or to the first step
// that must run the whole way (a value that is not a kept number, a failure, a message to
// show), which it leaves unchanged; gives that step, or [last].
const ReplayStep* replaySteps(const ReplayStep* first, const ReplayStep* last, RunState& s);

}  // namespace wendro
