// The lines in which wendro names what it found in a program file, as compilers do.
#pragma once

#include <string>

#include "core/Text.h"

namespace wendro {

// "PROGRAM:LINE: TEXT" and a line break, or "PROGRAM: TEXT" for line 0, in UTF-8; TEXT is
// [text] with its CRs (the line breaks of a box) as blanks, after [kind] and ": " when given.
std::string diagnosticLine(const std::string& program, int line, const char* kind,
                           const Text& text);

}  // namespace wendro
