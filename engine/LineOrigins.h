// The file line of each line of the program text while the preprocessor rewrites it, from which
// the source map of the final program store is made.
#pragma once

#include <span>
#include <vector>

#include "core/Text.h"

namespace wendro {

// The text is taken in pieces, the parts between its CRs, as the program store splits it into
// lines. A piece's origin is the file line of its first character that is neither a blank nor
// a line feed: where the line pass lets its store line start. Kept as a gap buffer, so that
// passes that work through the text from its start pay for the pieces they pass, not for all
// the pieces after each change.
class LineOrigins {
 public:
  LineOrigins() = default;

  // The pieces of [text] as the program file gives it, its lines ended by CR LF (a lone CR
  // ends one too), the first line being 1.
  static LineOrigins ofFile(TextView text);

  size_t count() const { return m_before.size() + m_after.size(); }
  int operator[](size_t piece) const {
    return piece < m_before.size() ? m_before[piece]
                                   : m_after[m_after.size() - 1 - (piece - m_before.size())];
  }

  // The piece of [text] that holds [position]: the CRs before it, counted from the place last
  // asked for as long as the text before that place has not changed.
  size_t pieceAt(TextView text, size_t position);
  // The origin of the piece that holds [position].
  int originAt(TextView text, size_t position) { return (*this)[pieceAt(text, position)]; }
  // Tells that [text] has changed from [position] on.
  void changedFrom(size_t position);

  // Pieces [first, first + count) become pieces of [origins]; the new pieces, until the next
  // change.
  std::span<int> replace(size_t first, size_t count, std::span<const int> origins);
  // A CR put into piece [piece] splits it in two of its origin.
  void split(size_t piece);
  // A piece after the last.
  void append(int origin);
  // The origins of all pieces, in order.
  const std::vector<int>& all();

  // The CRs in [from, to) of [text].
  static size_t crsIn(TextView text, size_t from, size_t to);
  // The occurrences of [c] in [from, to) of [text]: counted in vectors, as the whole program
  // text is counted through.
  static size_t count(TextView text, char16_t c, size_t from, size_t to);
  // True when [part] holds only blanks and line feeds.
  static bool blank(TextView part);
  // True when the piece of [text] that holds [position] holds only blanks and line feeds
  // before it.
  static bool blankBefore(TextView text, size_t position);

 private:
  // Moves the gap to just before piece [piece].
  void moveGap(size_t piece);

  std::vector<int> m_before;  // the pieces before the gap, in order
  std::vector<int> m_after;   // the pieces after the gap, the last first
  size_t m_countedTo = 0;     // the text before this place holds m_crsCounted CRs
  size_t m_crsCounted = 0;
};

}  // namespace wendro
