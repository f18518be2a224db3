// Number conversions of the language: strict and lenient readings, and the
// two text forms that numbers are written in.
#pragma once

#include <cstdint>

#include "core/Text.h"

namespace wendro {

// The whole text read as a decimal number: optional blanks, optional sign,
// digits with at most one decimal point, optional exponent (E or D), optional
// blanks. Anything else, the empty text included, throws 13.
double strictNumber(TextView text);

// A strict number rounded half to even; outside -32768..32767 throws 6.
std::int16_t strictInteger(TextView text);

// The text read from its start as far as it reads as a number: blanks, tabs
// and line feeds are skipped wherever they stand; "&H" and "&O" read hex and
// octal digits; no digits give 0. Never fails.
double lenientNumber(TextView text);

// A lenient number rounded half to even; outside -32768..32767 throws 6.
std::int16_t lenientInteger(TextView text);

// [value] rounded half to even; outside -32768..32767 throws 6.
std::int16_t roundToInteger(double value);

// Throws 6, for a number outside 16 bits.
[[noreturn]] void throwOverflow();

// Checks that a 16-bit result stays in range; throws 6 otherwise.
inline std::int16_t checkedInteger(long value) {
  if (value < -32768 || value > 32767) throwOverflow();
  return static_cast<std::int16_t>(value);
}

// One leading blank for zero and positive values, a minus sign otherwise.
Text numberText(long value);
Text numberText(double value);

// No leading blank; a minus sign when negative. Up to 15 significant digits,
// whole numbers without a decimal point.
Text plainNumberText(long value);
Text plainNumberText(double value);

// Writes [value] as number text into [out], reusing its storage.
void assignNumberText(Text& out, long value);
void assignPlainNumberText(Text& out, long value);

}  // namespace wendro
