// Decoding a built program's encoded text back into its program text.
#pragma once

#include <optional>

#include "core/Text.h"
#include "host/ProgramFile.h"

namespace wendro {

// The longest encoded text a build writes, in characters (each a byte of the file): no more
// than twice the largest program file. A line keeps at least two characters and its line end,
// and gives its record a separator; a kana, two bytes in the program file, becomes a code of
// three. So no more than nine characters come from five bytes of the file, and no more than
// three from each character of a text that macros or subroutines have grown, which stays
// within the preprocessor's bound.
inline constexpr size_t kMaximumEncodedLength = 2 * kMaximumProgramFileBytes;

// The program text of [encoded]: one line for each record, the lines separated by CR, every
// character code put back as its character. Keyword codes stay at the starts of their lines,
// where the runtime's dispatch finds them. Nothing for a text that no build wrote: text before
// the first separator, or a code that is incomplete or stands for no character.
std::optional<Text> DecodeProgram(TextView encoded);

}  // namespace wendro
