// Decoding a built program's encoded text back into its program text.
#pragma once

#include <optional>

#include "core/Text.h"

namespace wendro {

// The program text of [encoded]: one line for each record, the lines separated by CR, every
// character code put back as its character. Keyword codes stay at the starts of their lines,
// where the runtime's dispatch finds them. Nothing for a text that no build wrote: text before
// the first separator, or a code that is incomplete or stands for no character.
std::optional<Text> DecodeProgram(TextView encoded);

}  // namespace wendro
