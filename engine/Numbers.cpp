// Number conversions of the language.
#include "engine/Numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/Failure.h"

namespace wendro {
namespace {

// Turns text into numbers and numbers into text. Both readings try a short path for plain integers
// first, then gather ASCII characters for strtod; the strict one throws when the text does not
// read as a number to its end, while the lenient one stops there and keeps what it has. The 16-bit
// results pass through roundToInteger or checkedInteger, which share one range and one failure.
// Whole numbers are written backwards by writeInteger into a stack buffer, and other doubles go
// through snprintf.
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isBlank(char16_t c) { return c == u' '; }
// Wider than isBlank on purpose of the lenient reading, which drops these even between digits: "1
// 2" reads as 12 there, while strictNumber throws on it.
bool isLenientSkip(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// Turns collected ASCII number characters into a double.
double parseCollected(const char* digits) {
  double value = std::strtod(digits, nullptr);
  // strtod gives infinity for a text such as 1e999. Clamping keeps the lenient reading finite and
  // free of failures; strictNumber throws in the same case.
  if (std::isinf(value)) {
    value = value > 0 ? DBL_MAX : -DBL_MAX;
  }
  return value;
}

// Gives 0 to 15, or -1 for any other character. Octal readings use it too, so the caller must also
// compare the result with its base.
int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Writes the digits of [value] (which may be negative) backwards from [end];
// returns where they start.
char16_t* writeInteger(char16_t* end, long value) {
  char16_t* digit = end;
  // Negating in unsigned arithmetic also works for the smallest long, whose positive counterpart
  // does not fit in a long.
  unsigned long magnitude =
      value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  // The body runs at least once, so 0 is written as one digit. For -12 it stores 2, then 1, and
  // the sign goes in front last.
  do {
    *--digit = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--digit = u'-';
  return digit;
}

void appendInteger(Text& out, long value) {
  // A 64-bit long needs at most 19 digits and a sign, so 24 characters leave room, also for the
  // blank that assignNumberText puts in front.
  char16_t buffer[24];
  const char16_t* start = writeInteger(buffer + 24, value);
  out.append(start, static_cast<size_t>(buffer + 24 - start));
}

Text formatDouble(double value) {
  // Whole values below 1e15 are written as plain digits, and negative zero comes out as 0. The
  // rest get 15 significant digits: 0.1 + 0.2 gives 0.3, and 1e15 gives 1E+15.
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    Text out;
    appendInteger(out, static_cast<long>(value));
    return out;
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  return ascii(buffer);
}

}  // namespace

double strictNumber(TextView text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  // Fast path: a whole number of up to 15 digits, as almost every parameter is, which a double
  // holds exactly, as the general reading gives it.
  {
    size_t j = i;
    const bool negative = j < n && text[j] == u'-';
    if (j < n && (text[j] == u'+' || text[j] == u'-')) ++j;
    const size_t first = j;
    long value = 0;
    while (j < n && isDigit(text[j]) && j - first < 15) value = value * 10 + (text[j++] - u'0');
    size_t end = j;
    while (end < n && isBlank(text[end])) ++end;
    // A sixteenth digit, a point or an exponent leaves end short of n, so such texts go on to the
    // general reading, as does a text without digits.
    if (j > first && end == n && (j == n || isBlank(text[j]))) {
      const double number = static_cast<double>(value);
      // The sign is applied to the double, not to the integer, so "-0" gives negative zero just as
      // strtod does.
      return negative ? -number : number;
    }
  }
  std::string collected;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    collected.push_back(static_cast<char>(text[i]));
    ++i;
  }
  int digits = 0;
  bool point = false;
  // A second point ends the loop and is then refused by the end check below, so "1.2.3" throws.
  while (i < n && (isDigit(text[i]) || (text[i] == u'.' && !point))) {
    if (text[i] == u'.') {
      point = true;
    } else {
      ++digits;
    }
    collected.push_back(static_cast<char>(text[i]));
    ++i;
  }
  // One digit on either side of the point is enough: ".5" and "5." pass, "." and "+" throw.
  if (digits == 0) throw Failure{failure::kTypeMismatch};
  if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
    // strtod does not know D as an exponent letter, so all four letters become e: "1D2" reads as
    // 100.
    collected.push_back('e');
    ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
      collected.push_back(static_cast<char>(text[i]));
      ++i;
    }
    int exponentDigits = 0;
    while (i < n && isDigit(text[i])) {
      collected.push_back(static_cast<char>(text[i]));
      ++i;
      ++exponentDigits;
    }
    if (exponentDigits == 0) throw Failure{failure::kTypeMismatch};
  }
  while (i < n && isBlank(text[i])) ++i;
  if (i != n) throw Failure{failure::kTypeMismatch};
  const double value = std::strtod(collected.c_str(), nullptr);
  if (std::isinf(value)) throw Failure{failure::kOverflow};
  return value;
}

std::int16_t strictInteger(TextView text) { return roundToInteger(strictNumber(text)); }

double lenientNumber(TextView text) {
  const size_t n = text.size();
  size_t i = 0;
  auto skip = [&] {
    while (i < n && isLenientSkip(text[i])) ++i;
  };
  skip();
  // Fast path: plain digits, as almost every number of a program is.
  {
    size_t j = i;
    long value = 0;
    while (j < n && isDigit(text[j]) && j - i < 9) {
      value = value * 10 + (text[j] - u'0');
      ++j;
    }
    // A following blank, point or exponent letter may continue the number, so those texts take the
    // general reading. "12x" ends here with 12, but "12 3" must go on to become 123.
    if (j > i &&
        (j == n || !(isDigit(text[j]) || isLenientSkip(text[j]) || text[j] == u'.' ||
                     text[j] == u'e' || text[j] == u'E' || text[j] == u'd' || text[j] == u'D'))) {
      return static_cast<double>(value);
    }
  }
  if (i + 1 < n && text[i] == u'&') {
    // The letter has to stand directly after &. With a blank between them the text has no digits
    // for the decimal reading and gives 0.
    const char16_t kind = text[i + 1];
    int base = 0;
    if (kind == u'h' || kind == u'H') base = 16;
    if (kind == u'o' || kind == u'O') base = 8;
    if (base != 0) {
      i += 2;
      double value = 0;
      for (;; ++i) {
        skip();
        if (i >= n) break;
        const int digit = hexValue(text[i]);
        // The first character outside the base ends the number: "&H1F" gives 1 * 16 + 15 = 31, and
        // "&O18" stops at the 8 and gives 1.
        if (digit < 0 || digit >= base) break;
        value = value * base + digit;
      }
      return value;
    }
  }
  std::string collected;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    collected.push_back(static_cast<char>(text[i]));
    ++i;
  }
  bool point = false;
  int digits = 0;
  for (;; ++i) {
    skip();
    if (i >= n) break;
    if (isDigit(text[i])) {
      ++digits;
    } else if (text[i] == u'.' && !point) {
      point = true;
    } else {
      break;
    }
    collected.push_back(static_cast<char>(text[i]));
  }
  if (digits == 0) return 0;
  skip();
  if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
    std::string exponent = "e";
    ++i;
    skip();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
      exponent.push_back(static_cast<char>(text[i]));
      ++i;
    }
    int exponentDigits = 0;
    for (;; ++i) {
      skip();
      if (i >= n || !isDigit(text[i])) break;
      exponent.push_back(static_cast<char>(text[i]));
      ++exponentDigits;
    }
    // An exponent without digits is dropped instead of failing, so "5e+" reads as 5. This is why
    // it is gathered apart from the digits before it.
    if (exponentDigits > 0) collected += exponent;
  }
  return parseCollected(collected.c_str());
}

std::int16_t roundToInteger(double value) {
  const double rounded = std::nearbyint(value);
  // The range is tested after rounding: 32767.4 passes as 32767, while 32767.5 rounds to 32768 and
  // throws. The negated form also catches NaN, which fails every comparison.
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw Failure{failure::kOverflow};
  return static_cast<std::int16_t>(rounded);
}

std::int16_t lenientInteger(TextView text) {
  // Fast path: an optional blank and sign, then up to five digits that end
  // the text, as the numbers that statements write themselves.
  size_t i = 0;
  const size_t n = text.size();
  if (i < n && text[i] == u' ') ++i;
  const bool negative = i < n && text[i] == u'-';
  if (negative) ++i;
  const size_t first = i;
  long value = 0;
  while (i < n && i - first < 5 && isDigit(text[i])) value = value * 10 + (text[i++] - u'0');
  // Five digits can reach 99999, so the range check is still needed. An empty text or a lone sign
  // has i equal to first and gets its 0 from the general reading.
  if (i == n && i > first) return checkedInteger(negative ? -value : value);
  return roundToInteger(lenientNumber(text));
}

// Kept out of the header so that the inline checkedInteger can throw without Numbers.h including
// core/Failure.h.
void throwOverflow() { throw Failure{failure::kOverflow}; }

void assignNumberText(Text& out, long value) {
  char16_t buffer[24];
  char16_t* start = writeInteger(buffer + 24, value);
  // The blank takes the place of the minus sign: 5 becomes " 5" and -5 stays "-5".
  if (value >= 0) *--start = u' ';
  out.clear();
  out.append(start, static_cast<size_t>(buffer + 24 - start));
}

void assignPlainNumberText(Text& out, long value) {
  char16_t buffer[24];
  const char16_t* start = writeInteger(buffer + 24, value);
  out.clear();
  out.append(start, static_cast<size_t>(buffer + 24 - start));
}

Text numberText(long value) {
  Text out;
  assignNumberText(out, value);
  return out;
}

Text plainNumberText(long value) {
  Text out;
  assignPlainNumberText(out, value);
  return out;
}

Text numberText(double value) {
  Text body = formatDouble(value);
  // Negative zero compares equal to 0, so it gets the blank too and is written as " 0".
  if (value >= 0) body.insert(body.begin(), u' ');
  return body;
}

Text plainNumberText(double value) { return formatDouble(value); }

}  // namespace wendro
