// Program files: text in the system's code page, read as the editor holds program text.
#pragma once

#include <string_view>

#include "core/Text.h"

namespace wendro {

// The largest program file read, in bytes: far beyond any program, and within what the
// preprocessor takes.
inline constexpr long kMaximumProgramFileBytes = 16L * 1024 * 1024;

// [bytes] of a program file as program text: CP932 decoded, and every line end (CR LF, a
// lone CR or a lone LF, as files from other editors end their lines) turned into CR LF.
Text programText(std::string_view bytes);

}  // namespace wendro
