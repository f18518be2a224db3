// Preparing store lines: what can be known of a line before it runs.
#pragma once

#include <cstdint>

#include "engine/Policy.h"
#include "engine/RunState.h"
#include "host/Text.h"

namespace wendro {

// The keyword of a line not known before it is expanded.
inline constexpr int kUnknownKeyword = -2;

// A line of the store with what can be known of it before it runs: a line
// without "%" and "$" always expands to itself, so its lower-case form,
// its block markers and its keyword are fixed.
struct PreparedLine {
  bool fixed = false;        // expands to itself
  Text lower;                // lower-case form, when fixed
  std::uint8_t markers = 0;  // block markers found in the lower-case form
  int keyword = -1;          // first keyword, when fixed
  // A line whose only expansions are variable references has the markers and
  // keyword below whenever every value it brings in is a non-empty number of
  // digits, blanks and points: no keyword holds those characters, so none
  // can overlap a value or form across one.
  bool numericShape = false;
  std::uint8_t numericMarkers = 0;
  int numericKeyword = -1;
};

// Fills [prepared] for [source], whose statement and markers [recognition] finds.
void prepareLine(const Text& source, const LineRecognition& recognition, PreparedLine& prepared);

// True when every variable that [source] refers to holds a non-empty number
// of digits, blanks and points.
bool referencesAreNumeric(const Text& source, const RunState& state);

}  // namespace wendro
