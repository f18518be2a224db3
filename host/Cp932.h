// The system's 8-bit code page (CP932, Japanese Shift-JIS with its extensions).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Text.h"

namespace wendro {

// Bytes of the code page to text; bytes that are not CP932 become U+FFFD.
Text decodeCp932(std::string_view bytes);

// Text to bytes of the code page. A character that CP932 cannot hold becomes
// "?"; [firstUnmappable], when given, receives the position of the first one.
std::string encodeCp932(TextView text, std::optional<size_t>* firstUnmappable = nullptr);

}  // namespace wendro
