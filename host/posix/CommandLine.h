// Splitting a command line into program and arguments by the Windows rules, and joining
// arguments into one.
#pragma once

#include <string>
#include <vector>

#include "core/Text.h"

namespace wendro {

// Splits [commandLine] as a Windows program reads its own command line, and
// returns the parts in UTF-8; the first part is the program. Blanks and tabs
// separate parts; a quoted stretch keeps its blanks. In the program part a
// quote only opens or closes such a stretch and backslashes are plain. In the
// other parts, 2n backslashes before a quote give n backslashes and the quote
// opens or closes; 2n+1 give n backslashes and a literal quote; "" inside a
// quoted stretch gives one literal quote; other backslashes are plain.
// Blanks before the program are skipped; no program gives no parts.
std::vector<std::string> splitCommandLine(TextView commandLine);

// The arguments [arguments] (UTF-8) as the one text that a Windows program is given after its
// name: separated by blanks, and quoted by the rules above where they are empty or hold a
// blank, a tab or a quote, so that splitting a program part followed by the text gives them
// back.
Text joinCommandLine(const std::vector<std::string>& arguments);

}  // namespace wendro
