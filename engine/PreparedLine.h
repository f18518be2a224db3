// Preparing store lines: what can be known of a line before it runs, and its statement's work
// where that can be worked out once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Text.h"
#include "engine/Condition.h"
#include "engine/Policy.h"
#include "engine/PreparedOperand.h"
#include "engine/RunState.h"
#include "engine/Variable.h"

namespace wendro {

class Engine;
struct PreparedLine;

// The keyword of a line not known before it is expanded.
inline constexpr int kUnknownKeyword = -2;

// Does the work of the statement of [line], as prepared with it.
using OperationRun = void (*)(Engine& engine, const PreparedLine& line);

// How a line expands.
enum class LineKind : std::uint8_t {
  Empty,       // nothing: the line does nothing
  Fixed,       // no "%", no "$$" and no variable reference: it expands to itself
  References,  // its only expansions are variable references
  Expanded,    // anything else: it is expanded and read as text every time it runs
};

// What the dispatch needs to know of a line as it runs: its block markers and its statement.
struct LineReading {
  std::uint8_t markers = 0;
  int keyword = kUnknownKeyword;
  // Known without expanding the line: its prepared condition may stand for its text.
  bool prepared = false;
  // The line's prepared operation, when it does the statement's work.
  OperationRun operation = nullptr;
};

// How the replay of a go/ body does an operation (engine/LoopReplay.h); Whole: it runs the
// line the whole way.
enum class ReplayKind : std::uint8_t {
  Whole,
  Add,  // v+n, v-n, v*n, v/n over a kept number and a constant or a kept number
  Subtract,
  Multiply,
  Divide,
  SetNumber,  // v=n, a constant written as a 16-bit number is written
  SetText,    // v=t, any other constant
  Copy,       // v=$w, w keeping a number
  If,         // if/ over kept numbers and constants
  Elseif,     // /elseif likewise
  Elseall,
  Endif,
};

// The work of a statement, worked out when its line is prepared: it does what the statement's
// handler does with the line's text, and fails as the handler would, at the same point.
struct PreparedOperation {
  OperationRun run = nullptr;  // none: the handler works on the line's text
  int keyword = -1;            // the statement whose work it is
  TextView label;              // that statement's label: a failure is reported under it
  int slot = 0;                // the variable it stores into
  PreparedOperand operand;
  // An assigned value made of several pieces, in order.
  std::vector<PreparedOperand> pieces;
  // A constant assigned value that is the text of a 16-bit number in one of its forms.
  bool keepsNumber = false;
  NumberForm form = NumberForm::NumberText;
  ReplayKind replay = ReplayKind::Whole;
};

// What is prepared of a line's statement.
struct PreparedStatement {
  bool hasCondition = false;  // the if/ or /elseif condition is prepared
  PreparedCondition condition;
  PreparedOperation operation;
};

// How a line is prepared: a line of the store runs once in a run, a line of a go/ loop's body
// once in every pass.
enum class Preparation : std::uint8_t {
  // Its kind and markers; a line with references is of the kind Expanded, and the statement is
  // searched for when the line is dispatched.
  Once,
  Repeated,  // all that can be known before it runs
};

// A line of the store or of a go/ body, with what is known of it before it runs.
struct PreparedLine {
  TextView source;  // the line as stored, where the engine keeps it
  LineKind kind = LineKind::Expanded;
  Text lower;  // Fixed: the lower-case form
  // References: one bit for each variable referred to, bit 0 for a.
  std::uint32_t references = 0;
  // References: the slot of the one variable referred to, when there is only one; else 0.
  int reference = 0;
  // Fixed lines; References lines while every value referred to has the shape Number.
  LineReading reading;
  // References lines while every value referred to has the shape NegativeNumber.
  LineReading negativeReading;
  // Made for a line whose condition or operation is prepared.
  std::unique_ptr<PreparedStatement> statement;
};

// Fills [prepared] for [source], which must stay where it is while the line is used: its kind,
// and the readings that [recognition] gives it. With [fastPaths] off every line is of the kind
// Expanded.
void prepareLine(TextView source, const LineRecognition& recognition, bool fastPaths,
                 Preparation preparation, PreparedLine& prepared);

}  // namespace wendro
