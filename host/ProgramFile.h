// Program files: text in the system's code page, read as the editor holds program text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/Text.h"

namespace wendro {

// [bytes] of a program file as program text: CP932 decoded, and every line end (CR LF, a
// lone CR or a lone LF, as files from other editors end their lines) turned into CR LF.
Text programText(std::string_view bytes);

// The program text of the file [path]; nothing, with errno set, when it cannot be read.
std::optional<Text> readProgramFile(const std::string& path);

}  // namespace wendro
