// How one line of the editor's text reads before it runs: what the preprocessor makes of its
// stretches (comments, "|", macro and subroutine declarations, calls), the expansion's "$"
// and "%" forms, and the statement that the dispatch chooses for each part of it.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/LinePreview.h"
#include "core/Text.h"

namespace wendro {

// What a stretch of a line is, for its colour.
enum class Stretch : std::uint8_t {
  Comment,         // inside "/*" ... "*/", the marks included
  Macro,           // a line of a "##" declaration
  SubDeclaration,  // "sub_" NAME "{" and the closing "}"
  SubCall,         // "%:" NAME ":%"
  Reference,       // "$a" to "$z"
  Special,         // a "%" value: %i %w %r %a %c %n %m %x %y %t %d
  Escape,          // "%(" "%)" "%," "$$" "%%"
  Keyword,         // the keyword that the dispatch chooses
};
inline constexpr int kStretchCount = static_cast<int>(Stretch::Keyword) + 1;

struct Span {
  Stretch kind;
  int start;  // in the line, UTF-16 units
  int length;
};

// A part of the line that becomes a line of the program store of its own: the line cut at
// comments, at "|" and at the marks of a subroutine declaration. Parts that the store empties
// (blanks, or a single character) are left out.
struct LinePart {
  enum class Kind : std::uint8_t {
    Statement,  // a line the dispatch reads
    Macro,      // a "##" declaration, taken out before the run
    Call,       // holds a subroutine call: the body's lines take its place
  };
  Kind kind = Kind::Statement;
  int start = 0;  // in the line, after the blanks that the store drops
  int length = 0;
  bool inSubroutine = false;  // in a body: it runs where the subroutine is called
  LinePreview preview;        // for a statement
};

// What the preprocessor carries from one line to the next.
enum CarriedState : int {
  kInComment = 1,     // a "/*" is still open
  kInSubroutine = 2,  // a "sub_" declaration's "{" has not been closed
};

struct LineSurvey {
  std::vector<Span> spans;      // in the order of the line
  std::vector<LinePart> parts;  // in the order of the line
  int stateAfter = 0;           // CarriedState bits at the line's end
};

// Reads [line] (without its line break), which starts in [stateBefore] (CarriedState bits).
LineSurvey surveyLine(TextView line, int stateBefore);

// Whether [part] deserves a mark: it starts with a keyword, and the dispatch takes it as
// another (a keyword earlier in the command table stands in it, or a marker that the gates
// test first).
bool isMarked(const LinePart& part);

}  // namespace wendro
