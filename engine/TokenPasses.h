// Replacement passes over a line, and the bounds that every expansion keeps.
#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "core/Text.h"
#include "engine/RunState.h"

namespace wendro {

// The work one expansion may do; a line that grows past kMaximumLineLength
// fails with 7, whichever way it is expanded. A replacement costs one unit and one more
// for each character it writes; the budget is linear in the longest form of
// the line, so every finite expansion of a line within the length bound fits
// in it, while one whose values keep bringing their own tokens back stops.
class ExpansionBudget {
 public:
  static constexpr size_t kWorkPerCharacter = 64;
  static constexpr size_t kBaseWork = 4096;

  explicit ExpansionBudget(size_t length) : m_longest(length) {}

  // Counts a replacement that writes [written] characters and leaves the
  // line [length] long. Throws 7 when the line passes the length bound or
  // the work passes the budget.
  void replace(size_t length, size_t written);
  // Counts [work] units of bookkeeping. Throws 7 past the budget.
  void spend(size_t work);

 private:
  size_t m_longest;
  size_t m_work = 0;
};

// The value token [row] of a table stands for, computed when an occurrence
// of it is replaced.
using TokenValue = std::function<Text(int row)>;

// Runs replacement passes over [line]: in each pass every token of [tokens]
// (two characters each), in their order, has its leftmost occurrence in the
// text as it then stands replaced by its value, and the passes end after one
// that replaces nothing. The leftmost occurrence of each token is kept track
// of as the text changes, so a pass costs the work of its replacements, not
// a search of the whole line per token.
void runTrackedPasses(Text& line, std::span<const TextView> tokens, const TokenValue& value,
                      ExpansionBudget& budget);

}  // namespace wendro
