// Operands of statements prepared before they run: constants, and the values of variables that
// a line refers to.
#pragma once

#include <cstdint>

#include "core/Text.h"
#include "engine/RunState.h"

namespace wendro {

// True when a variable reference "$a".."$z" starts at [at] of [line].
inline bool isReference(TextView line, size_t at) {
  return line[at] == u'$' && at + 1 < line.size() && line[at + 1] >= u'a' && line[at + 1] <= u'z';
}

// True when [from, to) of [line] holds no variable reference, nor a part of one.
bool holdsNoReference(TextView line, size_t from, size_t to);

// An operand: a constant, or the value of one variable.
struct PreparedOperand {
  int slot = 0;              // 1..26: the value of that variable; 0: the constant below
  Text text;                 // the constant, unescaped
  double number = 0;         // its lenient number
  std::int16_t integer = 0;  // its lenient integer, when it has one
  bool hasInteger = false;   // the lenient integer is inside 16 bits

  TextView textIn(const RunState& state) const {
    return slot == 0 ? TextView(text) : TextView(state.Variables[slot].text());
  }
  double numberIn(const RunState& state) const {
    return slot == 0 ? number : state.Variables[slot].lenientNumber();
  }
  // The number when it is known without reading a text: false otherwise.
  bool keptNumber(const RunState& state, double& value) const {
    if (slot == 0) {
      value = number;
      return true;
    }
    const Variable& variable = state.Variables[slot];
    value = variable.number();
    return variable.keepsNumber();
  }
};

// True when [operand], a constant with a lenient integer, is written as [form] writes that
// integer.
bool writtenAs(const PreparedOperand& operand, NumberForm form);

// Prepares [from, to) of [line] as an operand: a text without references (unescaped now, as
// the statement would unescape it), or exactly one reference. False for anything else.
bool prepareOperand(TextView line, size_t from, size_t to, PreparedOperand& operand);

}  // namespace wendro
