// Program files: their encoding (the system's code page, or UTF-8 as other editors write
// them), read as the editor holds program text, and the characters a run cannot store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Text.h"

namespace wendro {

// The largest program file read, in bytes: far beyond any program, and within what the
// preprocessor takes.
inline constexpr long kMaximumProgramFileBytes = 16L * 1024 * 1024;

// How the bytes of a program file stand for its text.
enum class ProgramEncoding {
  Cp932,         // the system's code page
  Utf8,          // UTF-8, as the editors of this platform write it
  Utf8WithMark,  // UTF-8 after a byte-order mark
};

// The encoding of a program file's [bytes]: UTF-8 when they start with the UTF-8 byte-order
// mark, or when they are valid UTF-8 throughout and hold at least one character beyond ASCII;
// otherwise the system's code page. A file in the code page whose bytes also happen to be
// valid UTF-8 (rare: it takes half-width kana in certain pairs and no kanji) reads as UTF-8.
ProgramEncoding programEncoding(std::string_view bytes);

// The name of [encoding] as the editor shows it: "CP932", "UTF-8", "UTF-8 (BOM)".
TextView encodingName(ProgramEncoding encoding);

// A program file's text and the encoding it was read in.
struct ProgramText {
  Text text;
  ProgramEncoding encoding = ProgramEncoding::Cp932;
  bool operator==(const ProgramText&) const = default;
};

// [bytes] of a program file as program text: decoded in the encoding that programEncoding
// finds (without its byte-order mark), every line end (CR LF, a lone CR or a lone LF, as
// files from other editors end their lines) turned into CR LF. Bytes that are no character
// of that encoding become U+FFFD.
ProgramText programText(std::string_view bytes);

// [text] as the bytes of [encoding], the byte-order mark first for Utf8WithMark. A character
// that the code page cannot hold becomes "?" in Cp932 (see unstorableCharacters).
std::string encodedProgram(TextView text, ProgramEncoding encoding);

// A character that the system's code page cannot hold, by its 1-based line and column (a
// column counts characters, a surrogate pair as one).
struct UnstorableCharacter {
  int line = 0;
  int column = 0;
  Text character;
  bool operator==(const UnstorableCharacter&) const = default;
};

// The first character of each line of [text] (CR LF lines) that the system's code page cannot
// hold, at most [limit] of them. The program store and built programs are in the code page, so
// a run or a build cannot take such a line as it is written.
std::vector<UnstorableCharacter> unstorableCharacters(TextView text, size_t limit = SIZE_MAX);

// What is wrong with the line of [found], without its line number: the column, the character
// and its code point, and that the code page cannot hold it.
Text unstorableText(const UnstorableCharacter& found);

}  // namespace wendro
