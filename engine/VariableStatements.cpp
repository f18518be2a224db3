// Variables and arithmetic: assignment, + - * /, erase, strlen, random, cmper.
#include <cmath>

#include "engine/Engine.h"
#include "engine/EngineStatements.h"
#include "engine/Numbers.h"
#include "engine/Skeleton.h"

namespace wendro {
namespace {

// The stand-alone runtime cuts assignment and arithmetic before their
// first ";".
TextView statementText(Engine& engine, const Text& line) {
  TextView text = line;
  if (engine.policy().cutsAtSemicolon) {
    const size_t semicolon = text.find(u';');
    if (semicolon != TextView::npos) text = text.substr(0, semicolon);
  }
  return text;
}

void assign(Engine& engine) {
  RunState& s = engine.state();
  RestoreCase(s);
  ResetScratch(s);
  const TextView text = statementText(engine, s.WorkLine);
  const size_t equals = text.find(u'=');
  if (equals == TextView::npos) throw Failure{failure::kParameter};
  TextView name = text.substr(0, equals);
  if (engine.policy().assignmentLetterBeforeEquals) {
    name = name.empty() ? TextView() : name.substr(name.size() - 1);
  } else if (name.find(u' ') != TextView::npos) {
    name = name.substr(0, 1);
  }
  const int slot = VariableIndex(name);
  if (slot == 0) throw Failure{failure::kBadVariable};
  Text& variable = s.Variables[slot];
  variable.assign(text.substr(equals + 1));
  Unescape(variable);
}

// x op y in 16-bit arithmetic.
using Operation = long (*)(long x, long y);

template <char16_t kOperator, Operation kOperation>
void arithmetic(Engine& engine) {
  RunState& s = engine.state();
  ResetScratch(s);
  const TextView text = statementText(engine, s.WorkLine);
  const size_t at = text.find(kOperator);
  if (at == TextView::npos) throw Failure{failure::kParameter};
  const TextView name = at == 0 ? TextView() : text.substr(at - 1, 1);
  TextView operand = text.substr(at + 1);
  Text unescaped;
  if (operand.find(u'\x12') != TextView::npos) {
    unescaped.assign(operand);
    Unescape(unescaped);
    operand = unescaped;
  }
  const int slot = VariableIndex(name);
  if (slot == 0) throw Failure{failure::kBadVariable};
  const long x = lenientInteger(s.Variables[slot]);
  const long y = lenientInteger(operand);
  const long result = checkedInteger(kOperation(x, y));
  assignNumberText(s.Variables[slot], result);
}

long add(long x, long y) { return x + y; }
long subtract(long x, long y) { return x - y; }
long multiply(long x, long y) { return x * y; }
long divide(long x, long y) {
  if (y == 0) throw Failure{failure::kDivisionByZero};
  return static_cast<long>(std::nearbyint(static_cast<double>(x) / static_cast<double>(y)));
}

void erase(Engine& engine) {
  for (int slot = 1; slot <= kVariableCount; ++slot) engine.state().Variables[slot].clear();
}

void strlen(Engine& engine) {
  RunState& s = engine.state();
  ResetScratch(s);
  cutParameters(s, 2);
  // Measured as expanded: every escape counts as its two characters.
  Text length;
  assignPlainNumberText(length, static_cast<long>(s.ParamText[2].size()));
  storeVariable(s, VariableIndex(s.ParamText[1]), length);
}

void random(Engine& engine) {
  RunState& s = engine.state();
  // Reseeded first, even when the rest fails.
  engine.host().clock.reseedRandom();
  ResetScratch(s);
  cutParameters(s, 2);
  Unescape(s.ParamText[1]);
  Unescape(s.ParamText[2]);
  const double minimum = lenientNumber(s.ParamText[1]);
  const double maximum = lenientNumber(s.ParamText[2]);
  if (maximum < minimum) throw Failure{1001};
  const std::int16_t base = lenientInteger(s.ParamText[1]);
  const std::int16_t span = roundToInteger(maximum - base);
  s.RandomBase = base;
  s.RandomSpan = span;
}

void cmper(Engine& engine) {
  RunState& s = engine.state();
  takeTextParameters(s, 3);
  const int slot = VariableIndex(s.ParamText[1]);
  const double x = lenientNumber(s.ParamText[2]);
  const double y = lenientNumber(s.ParamText[3]);
  storeVariable(s, slot, plainNumberText(y < x ? x : y));
}

const CommandSpec kStatements[] = {
    {Keyword::Assign, u"変数代入", assign},
    {Keyword::Add, u"+", arithmetic<u'+', add>},
    {Keyword::Subtract, u"-(演算子)", arithmetic<u'-', subtract>},
    {Keyword::Multiply, u"*", arithmetic<u'*', multiply>},
    {Keyword::Divide, u"/", arithmetic<u'/', divide>},
    {Keyword::Erase, u"", erase},
    {Keyword::Strlen, u"strlen", strlen},
    {Keyword::Random, u"random", random},
    {Keyword::Cmper, u"cmper", cmper},
};

}  // namespace

void installVariableStatements(Engine& engine) { engine.install(kStatements); }

}  // namespace wendro
