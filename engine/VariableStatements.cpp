// Variables and arithmetic: assignment, + - * /, erase, strlen, random, cmper.
#include <cmath>

#include "core/Failure.h"
#include "engine/Engine.h"
#include "engine/EngineStatements.h"
#include "engine/Expander.h"
#include "engine/Numbers.h"
#include "engine/Skeleton.h"
#include "engine/TextCase.h"
#include "host/Clock.h"

namespace wendro {
namespace {

// The stand-alone runtime cuts assignment and arithmetic before their
// first ";".
TextView statementText(const Engine& engine, TextView line) {
  if (engine.policy().cutsAtSemicolon) {
    const size_t semicolon = line.find(u';');
    if (semicolon != TextView::npos) line = line.substr(0, semicolon);
  }
  return line;
}

// The slot of the variable that an assignment names with [name], the text
// before its first "=": the last letter in the stand-alone runtime; else the
// name, cut to its first character when it holds a blank. 0 for no letter.
int assignmentSlot(const Engine& engine, TextView name) {
  if (engine.policy().assignmentLetterBeforeEquals) {
    name = name.empty() ? TextView() : name.substr(name.size() - 1);
  } else if (name.find(u' ') != TextView::npos) {
    name = name.substr(0, 1);
  }
  return VariableIndex(name);
}

// Stores the number text of [value]: kept as the number, or written at once
// when the fast paths are off.
void storeNumberText(const Engine& engine, Variable& variable, std::int16_t value) {
  if (engine.policy().fastPaths) {
    variable.setNumber(value, NumberForm::NumberText);
  } else {
    variable.assign(numberText(static_cast<long>(value)));
  }
}

// The lenient integer of [variable]'s text: its kept number, or read from the
// text when the fast paths are off.
std::int16_t integerOf(const Engine& engine, const Variable& variable) {
  return engine.policy().fastPaths ? variable.lenientInteger() : lenientInteger(variable.text());
}

void assignValue(Engine& engine) {
  RunState& s = engine.state();
  RestoreCase(s);
  ResetScratch(s);
  const TextView text = statementText(engine, s.WorkLine);
  const size_t equals = text.find(u'=');
  if (equals == TextView::npos) throw Failure{failure::kParameter};
  const int slot = assignmentSlot(engine, text.substr(0, equals));
  if (slot == 0) throw Failure{failure::kBadVariable};
  const TextView value = text.substr(equals + 1);
  if (value.find(kEscapeMark) == TextView::npos) {
    s.Variables[slot].assign(value);
    return;
  }
  Text& unescaped = s.ParamText[1];
  unescaped.assign(value);
  Unescape(unescaped);
  s.Variables[slot].assign(unescaped);
}

// Prepared assignments: a constant, the value of one variable, or pieces of
// both, which hold no escape mark, so that the value needs no unescaping.
void assignConstant(Engine& engine, const PreparedLine& line) {
  const PreparedOperation& operation = line.statement->operation;
  Variable& variable = engine.state().Variables[operation.slot];
  if (operation.keepsNumber) {
    variable.setNumber(operation.operand.integer, operation.form);
  } else {
    variable.assign(operation.operand.text);
  }
}

void assignVariable(Engine& engine, const PreparedLine& line) {
  const PreparedOperation& operation = line.statement->operation;
  RunState& s = engine.state();
  s.Variables[operation.slot].assignFrom(s.Variables[operation.operand.slot]);
}

void assignPieces(Engine& engine, const PreparedLine& line) {
  const PreparedOperation& operation = line.statement->operation;
  RunState& s = engine.state();
  Text& value = s.ParamText[1];
  value.clear();
  for (const PreparedOperand& piece : operation.pieces) value.append(piece.textIn(s));
  s.Variables[operation.slot].assign(value);
}

// The pieces of [from, to) of [line]: texts without references, and references.
std::vector<PreparedOperand> piecesOf(TextView line, size_t from, size_t to) {
  std::vector<PreparedOperand> pieces;
  size_t start = from;
  for (size_t at = from; at <= to; ++at) {
    const bool reference = at + 1 < to && isReference(line, at);
    if (at < to && !reference) continue;
    if (at > start) {
      pieces.emplace_back();
      pieces.back().text.assign(line.substr(start, at - start));
    }
    if (reference) {
      pieces.emplace_back();
      pieces.back().slot = line[at + 1] - u'a' + 1;
      ++at;
    }
    start = at + 1;
  }
  return pieces;
}

bool prepareAssignment(const Engine& engine, PreparedLine& line) {
  const TextView text = statementText(engine, line.source);
  const size_t equals = text.find(u'=');
  if (equals == TextView::npos || !holdsNoReference(text, 0, equals)) return false;
  const int slot = assignmentSlot(engine, text.substr(0, equals));
  if (slot == 0) return false;
  PreparedOperation& operation = line.statement->operation;
  operation.slot = slot;
  PreparedOperand& value = operation.operand;
  if (!prepareOperand(text, equals + 1, text.size(), value)) {
    if (text.find(kEscapeMark, equals + 1) != TextView::npos) return false;
    operation.pieces = piecesOf(text, equals + 1, text.size());
    operation.run = assignPieces;
    return true;
  }
  if (value.slot != 0) {
    operation.run = assignVariable;
    operation.replay = ReplayKind::Copy;
    return true;
  }
  operation.replay = ReplayKind::SetText;
  for (const NumberForm form : {NumberForm::NumberText, NumberForm::PlainNumberText}) {
    if (writtenAs(value, form)) {
      operation.keepsNumber = true;
      operation.form = form;
      operation.replay = ReplayKind::SetNumber;
      break;
    }
  }
  operation.run = assignConstant;
  return true;
}

// x op y in 16-bit arithmetic.
using Operation = long (*)(long x, long y);

bool fitsInteger(long value) { return value >= -32768 && value <= 32767; }

// A result outside 16 bits takes the statement's failure path without a
// throw: in a loop that keeps failing, a throw would cost far more than the
// statement.
template <Keyword kKeyword>
[[gnu::noinline]] void failOverflow(Engine& engine) {
  engine.failStatement(kKeyword, failure::kOverflow);
}

template <Keyword kKeyword, char16_t kOperator, Operation kOperation>
void arithmetic(Engine& engine) {
  RunState& s = engine.state();
  ResetScratch(s);
  const TextView text = statementText(engine, s.WorkLine);
  const size_t at = text.find(kOperator);
  if (at == TextView::npos) throw Failure{failure::kParameter};
  const TextView name = at == 0 ? TextView() : text.substr(at - 1, 1);
  TextView operand = text.substr(at + 1);
  Text unescaped;
  if (operand.find(kEscapeMark) != TextView::npos) {
    unescaped.assign(operand);
    Unescape(unescaped);
    operand = unescaped;
  }
  const int slot = VariableIndex(name);
  if (slot == 0) throw Failure{failure::kBadVariable};
  Variable& variable = s.Variables[slot];
  const long x = integerOf(engine, variable);
  const long y = lenientInteger(operand);
  const long result = kOperation(x, y);
  if (!fitsInteger(result)) {
    failOverflow<kKeyword>(engine);
    return;
  }
  storeNumberText(engine, variable, static_cast<std::int16_t>(result));
}

// Prepared arithmetic over a constant operand or the value of one variable;
// kept out of the common case below, which then needs no registers saved.
template <Keyword kKeyword, Operation kOperation>
[[gnu::noinline]] void arithmeticReading(Engine& engine, const PreparedLine& line) {
  const PreparedOperation& operation = line.statement->operation;
  RunState& s = engine.state();
  Variable& variable = s.Variables[operation.slot];
  const long x = variable.lenientInteger();
  const PreparedOperand& operand = operation.operand;
  const long y = operand.slot == 0 ? operand.integer : s.Variables[operand.slot].lenientInteger();
  const long result = kOperation(x, y);
  if (!fitsInteger(result)) {
    failOverflow<kKeyword>(engine);
    return;
  }
  variable.setNumber(static_cast<std::int16_t>(result), NumberForm::NumberText);
}

// The common case first: a kept number and a constant.
template <Keyword kKeyword, Operation kOperation>
void arithmeticPrepared(Engine& engine, const PreparedLine& line) {
  const PreparedOperation& operation = line.statement->operation;
  Variable& variable = engine.state().Variables[operation.slot];
  if (!variable.keepsNumber() || operation.operand.slot != 0) {
    arithmeticReading<kKeyword, kOperation>(engine, line);
    return;
  }
  const long result = kOperation(variable.number(), operation.operand.integer);
  if (!fitsInteger(result)) {
    failOverflow<kKeyword>(engine);
    return;
  }
  variable.setNumber(static_cast<std::int16_t>(result), NumberForm::NumberText);
}

// The handler reads the statement in lower case: its variable letter is
// lower-cased, and the lenient reading of its operand reads capitals as it
// reads small letters.
template <Keyword kKeyword, char16_t kOperator, Operation kOperation, ReplayKind kReplay>
bool prepareArithmetic(const Engine& engine, PreparedLine& line) {
  const TextView text = statementText(engine, line.source);
  const size_t at = text.find(kOperator);
  if (at == TextView::npos || at == 0 || !holdsNoReference(text, 0, at)) return false;
  const char16_t letter = lowerUnit(text[at - 1]);
  const int slot = VariableIndex(TextView(&letter, 1));
  if (slot == 0) return false;
  PreparedOperation& operation = line.statement->operation;
  operation.slot = slot;
  if (!prepareOperand(text, at + 1, text.size(), operation.operand)) return false;
  if (operation.operand.slot == 0 && !operation.operand.hasInteger) return false;
  operation.run = arithmeticPrepared<kKeyword, kOperation>;
  operation.replay = kReplay;
  return true;
}

long sum(long x, long y) { return x + y; }
long difference(long x, long y) { return x - y; }
long product(long x, long y) { return x * y; }
long quotient(long x, long y) {
  if (y == 0) throw Failure{failure::kDivisionByZero};
  return static_cast<long>(std::nearbyint(static_cast<double>(x) / static_cast<double>(y)));
}

void eraseVariables(Engine& engine) {
  for (int slot = 1; slot <= kVariableCount; ++slot) engine.state().Variables[slot].clear();
}

void storeLength(Engine& engine) {
  RunState& s = engine.state();
  ResetScratch(s);
  cutParameters(s, 2);
  // Measured as expanded: every escape counts as its two characters.
  Text length;
  assignPlainNumberText(length, static_cast<long>(s.ParamText[2].size()));
  storeVariable(s, VariableIndex(s.ParamText[1]), length);
}

void setRandomRange(Engine& engine) {
  RunState& s = engine.state();
  // Reseeded first, even when the rest fails.
  engine.host().clock.reseedRandom();
  ResetScratch(s);
  cutParameters(s, 2);
  Unescape(s.ParamText[1]);
  Unescape(s.ParamText[2]);
  const double minimum = lenientNumber(s.ParamText[1]);
  const double maximum = lenientNumber(s.ParamText[2]);
  if (maximum < minimum) throw Failure{failure::kRandomRange};
  const std::int16_t base = lenientInteger(s.ParamText[1]);
  const std::int16_t span = roundToInteger(maximum - base);
  s.RandomBase = base;
  s.RandomSpan = span;
}

void storeGreater(Engine& engine) {
  RunState& s = engine.state();
  takeTextParameters(s, 3);
  const int slot = VariableIndex(s.ParamText[1]);
  const double x = lenientNumber(s.ParamText[2]);
  const double y = lenientNumber(s.ParamText[3]);
  storeVariable(s, slot, plainNumberText(y < x ? x : y));
}

const CommandSpec kStatements[] = {
    {Keyword::Assign, assignValue, prepareAssignment},
    {Keyword::Add, arithmetic<Keyword::Add, u'+', sum>,
     prepareArithmetic<Keyword::Add, u'+', sum, ReplayKind::Add>},
    {Keyword::Subtract, arithmetic<Keyword::Subtract, u'-', difference>,
     prepareArithmetic<Keyword::Subtract, u'-', difference, ReplayKind::Subtract>},
    {Keyword::Multiply, arithmetic<Keyword::Multiply, u'*', product>,
     prepareArithmetic<Keyword::Multiply, u'*', product, ReplayKind::Multiply>},
    {Keyword::Divide, arithmetic<Keyword::Divide, u'/', quotient>,
     prepareArithmetic<Keyword::Divide, u'/', quotient, ReplayKind::Divide>},
    {Keyword::Erase, eraseVariables},
    {Keyword::Strlen, storeLength},
    {Keyword::Random, setRandomRange},
    {Keyword::Cmper, storeGreater},
};

}  // namespace

void installVariableStatements(Engine& engine) { engine.install(kStatements); }

}  // namespace wendro
