// What the dispatch makes of one program line: the statement that the editor's engine runs it
// as, its block and loop markers, and the statement a built program runs it as.
#pragma once

#include <cstdint>

#include "core/Text.h"

namespace wendro {

struct LinePreview {
  // Keyword value the editor's engine dispatches the line to; -1: no statement (an invalid line).
  int statement = -1;
  // The block and loop markers found (Marker bits): they take the line before the command table.
  std::uint8_t markers = 0;
  // Keyword value of the keyword the line starts with (after leading blanks and tabs); -1: none.
  int leading = -1;
  // The line holds `$` or `%` forms whose values may give another statement at run time.
  bool valuesMayChange = false;
  // Keyword value a built program runs the line as: a statement, or the marker whose code the
  // line starts with; -1: none.
  int builtStatement = -1;
  // A build leaves the line out (e.g. /bp without a keyword).
  bool builtLeftOut = false;
  // The line does nothing: it is empty, or the line pass empties it (a "##" line, a line of
  // one character after its leading blanks).
  bool empty = false;
  // A build refuses the program: the line holds a character that a code uses.
  bool builtRefused = false;
};

// What the dispatch makes of [line], a program line as written (any letter case, before
// expansion). The line pass of the preprocessor is applied to it (leading blanks, one-character
// and "##" lines); comments, "|" and subroutines, which span lines, are the preprocessor's. The
// statement and markers are those of the line as written: where valuesMayChange is false they
// are exactly those of the line as it runs.
LinePreview previewLine(TextView line);

// The keyword that takes a previewed line in the editor's dispatch: the first of its markers in
// the order of the gates (/endif, /elseif, /elseall, /back), else its statement; -1 for none.
// While a go/ loop is being collected ([collecting]) a line with "/back" runs the loop.
int takenBy(const LinePreview& preview, bool collecting = false);

}  // namespace wendro
