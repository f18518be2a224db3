// Lines typed on the terminal: the one reader of the boxes, clicks, file dialogs and editor
// commands of a run without visible windows.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace wendro {

// One line of [input] without its line end (LF, or CR LF); a last line may end at the end of
// input. Nothing when the input has ended before the line's first character.
std::optional<std::string> readInputLine(std::FILE* input);

// True when [input] has ended with nothing left to read, found without waiting and without
// taking anything from it.
bool inputAtEnd(std::FILE* input);

}  // namespace wendro
