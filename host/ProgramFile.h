// Program files: text in the system's code page, read as the editor holds program text.
#pragma once

#include <string_view>

#include "core/Text.h"

namespace wendro {

// [bytes] of a program file as program text: CP932 decoded, and every line end (CR LF, a
// lone CR or a lone LF, as files from other editors end their lines) turned into CR LF.
Text programText(std::string_view bytes);

}  // namespace wendro
