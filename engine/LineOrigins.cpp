// The file lines of the pieces of the program text that the preprocessor rewrites.
#include "engine/LineOrigins.h"

#include <algorithm>

namespace wendro {

LineOrigins LineOrigins::ofFile(TextView text) {
  LineOrigins origins;
  int line = 1;
  origins.m_before.push_back(line);
  const size_t n = text.size();
  for (size_t at = 0; at < n; ++at) {
    const char16_t c = text[at];
    if (c == u'\r') {
      ++line;
      origins.m_before.push_back(line);
      if (at + 1 < n && text[at + 1] == u'\n') ++at;
    } else if (c == u'\n') {
      ++line;
    }
  }
  return origins;
}

size_t LineOrigins::crsIn(TextView text, size_t from, size_t to) {
  return static_cast<size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(from),
                                        text.begin() + static_cast<std::ptrdiff_t>(to), u'\r'));
}

bool LineOrigins::blank(TextView part) {
  return std::ranges::all_of(part, [](char16_t c) { return c == u' ' || c == u'\n'; });
}

bool LineOrigins::blankBefore(TextView text, size_t position) {
  for (size_t at = position; at > 0 && text[at - 1] != u'\r'; --at) {
    if (text[at - 1] != u' ' && text[at - 1] != u'\n') return false;
  }
  return true;
}

size_t LineOrigins::pieceAt(TextView text, size_t position) {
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
  if (position >= m_countedTo) return;
  m_countedTo = 0;
  m_crsCounted = 0;
}

void LineOrigins::moveGap(size_t piece) {
  while (m_before.size() > piece) {
    m_after.push_back(m_before.back());
    m_before.pop_back();
  }
  while (m_before.size() < piece && !m_after.empty()) {
    m_before.push_back(m_after.back());
    m_after.pop_back();
  }
}

void LineOrigins::replace(size_t first, size_t count, std::span<const int> origins) {
  moveGap(first);
  m_after.resize(m_after.size() - std::min(count, m_after.size()));
  m_before.insert(m_before.end(), origins.begin(), origins.end());
}

void LineOrigins::set(size_t piece, int origin) {
  if (piece < m_before.size()) {
    m_before[piece] = origin;
  } else {
    m_after[m_after.size() - 1 - (piece - m_before.size())] = origin;
  }
}

void LineOrigins::split(size_t piece) {
  const int origin = (*this)[piece];
  const int pair[] = {origin, origin};
  replace(piece, 1, pair);
}

void LineOrigins::append(int origin) {
  moveGap(count());
  m_before.push_back(origin);
}

}  // namespace wendro
