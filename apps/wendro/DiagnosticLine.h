// The lines in which wendro names what it found in a program file, as compilers do.
#pragma once

#include <string>

#include "core/Text.h"

namespace wendro {

// "PROGRAM:LINE: TEXT" and a line break, or "PROGRAM: TEXT" for line 0, in UTF-8; TEXT is
// [text] with its CRs (the line breaks of a box) as blanks, after [kind] and ": " when given.
std::string diagnosticLine(const std::string& program, int line, const char* kind,
                           const Text& text);

// A run and a build store the program in the code page: each line of [text] holding a
// character that it cannot hold is named on standard error as PROGRAM:LINE: TEXT, and the
// result is true when there was one, so that the program is refused.
bool refuseUnstorable(const std::string& program, TextView text);

}  // namespace wendro
