// The file lines of the pieces of the program text that the preprocessor rewrites.
#include "engine/LineOrigins.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace wendro {

LineOrigins LineOrigins::ofFile(TextView text) {
  LineOrigins origins;
  // One piece more than there are carriage returns, numbered from 1: "a\rb" gives 1 and 2, and an
  // empty text still has one piece.
  origins.m_before.resize(crsIn(text, 0, text.size()) + 1);
  std::iota(origins.m_before.begin(), origins.m_before.end(), 1);
  return origins;
}

size_t LineOrigins::crsIn(TextView text, size_t from, size_t to) {
  return count(text, u'\r', from, to);
}

size_t LineOrigins::count(TextView text, char16_t c, size_t from, size_t to) {
  size_t total = 0;
  const char16_t* at = text.data() + from;
  const char16_t* const end = text.data() + to;
  // Sums of 16 bits, which the vectors add eight at a time, over parts that they can hold.
  while (at < end) {
    // At most 65535 characters a part, so the 16-bit sum cannot wrap even when every one of them
    // matches.
    const size_t part = std::min<size_t>(static_cast<size_t>(end - at), 65535);
    std::uint16_t found = 0;
    for (size_t i = 0; i < part; ++i) found = static_cast<std::uint16_t>(found + (at[i] == c));
    total += found;
    at += part;
  }
  return total;
}

// An empty part is blank; a carriage return is not.
bool LineOrigins::blank(TextView part) {
  return std::ranges::all_of(part, [](char16_t c) { return c == u' ' || c == u'\n'; });
}

bool LineOrigins::blankBefore(TextView text, size_t position) {
  // Walks back to the preceding carriage return or the start of the text, so a position at the
  // start of a piece gives true.
  for (size_t at = position; at > 0 && text[at - 1] != u'\r'; --at) {
    if (text[at - 1] != u' ' && text[at - 1] != u'\n') return false;
  }
  return true;
}

size_t LineOrigins::pieceAt(TextView text, size_t position) {
  // Keeps a running count of the carriage returns before m_countedTo and adjusts it by the stretch
  // between the old and new positions, so nearby queries are cheap. In "a\rb\rc", position 4 gives
  // piece 2; going back to 2 subtracts one and gives 1. The text before m_countedTo must be
  // unchanged since the last call, or changedFrom must have been told.
  position = std::min(position, text.size());
  if (position >= m_countedTo) {
    m_crsCounted += crsIn(text, m_countedTo, position);
  } else {
    m_crsCounted -= crsIn(text, position, m_countedTo);
  }
  m_countedTo = position;
  return m_crsCounted;
}

void LineOrigins::changedFrom(size_t position) {
  // A change at or beyond the counted stretch leaves its count valid. An earlier one restarts from
  // zero, as the old characters can no longer be subtracted.
  if (position >= m_countedTo) return;
  m_countedTo = 0;
  m_crsCounted = 0;
}

// m_before holds the first pieces in order and m_after the rest reversed, so the piece after the
// gap is at the back of m_after. Moving the gap from 3 to 1 in {1, 2, 3} leaves {1} and appends 3,
// 2 to m_after. A [piece] past the end stops at the last one.
void LineOrigins::moveGap(size_t piece) {
  if (m_before.size() > piece) {
    const auto moved = static_cast<std::ptrdiff_t>(m_before.size() - piece);
    m_after.insert(m_after.end(), m_before.rbegin(), m_before.rbegin() + moved);
    m_before.resize(piece);
  } else if (m_before.size() < piece) {
    const size_t moved = std::min(piece - m_before.size(), m_after.size());
    m_before.insert(m_before.end(), m_after.rbegin(),
                    m_after.rbegin() + static_cast<std::ptrdiff_t>(moved));
    m_after.resize(m_after.size() - moved);
  }
}

// [origins] must not view this object's own vectors, which change before it is read. The returned
// span views m_before and holds only until the next change or gap move.
std::span<int> LineOrigins::replace(size_t first, size_t count, std::span<const int> origins) {
  moveGap(first);
  m_after.resize(m_after.size() - std::min(count, m_after.size()));
  m_before.insert(m_before.end(), origins.begin(), origins.end());
  return std::span<int>(m_before).last(origins.size());
}

void LineOrigins::split(size_t piece) {
  // Copied out first, because replace moves the storage; both halves keep the same file line.
  const int origin = (*this)[piece];
  const int pair[] = {origin, origin};
  replace(piece, 1, pair);
}

const std::vector<int>& LineOrigins::all() {
  // With the gap at the end, m_before alone holds every origin in order.
  moveGap(count());
  return m_before;
}

void LineOrigins::append(int origin) {
  moveGap(count());
  m_before.push_back(origin);
}

}  // namespace wendro
