// Program files: their encoding, read as the editor holds program text, and the characters a
// run cannot store.
#include "host/ProgramFile.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "host/Cp932.h"

namespace wendro {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What unstorableText says around the column and the character.
constexpr TextView kColumnTail = u" 文字目の「";
constexpr TextView kCharacterTail = u"」(";
constexpr TextView kUnstorableEnd =
    u") は Shift-JIS (CP932) で表せないため、実行も EXE ﾌｧｲﾙの作成もできません。";

struct EncodingName {
  ProgramEncoding encoding;
  TextView name;
};

constexpr EncodingName kEncodingNames[] = {
    {ProgramEncoding::Cp932, u"CP932"},
    {ProgramEncoding::Utf8, u"UTF-8"},
    {ProgramEncoding::Utf8WithMark, u"UTF-8 (BOM)"},
};

bool beyondAscii(std::string_view bytes) {
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

// Every line end of [bytes] as CR LF. CR and LF are never the second byte of a CP932
// character, nor part of a multi-byte UTF-8 one, so this is done before decoding, once.
std::string withCrLf(std::string_view bytes) {
  std::string lines;
  lines.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      lines += "\r\n";
    } else {
      lines.push_back(c);
    }
  }
  return lines;
}

// The code point of the character at the start of [character] (one unit or a surrogate pair).
char32_t codePoint(TextView character) {
  const char32_t first = character.empty() ? 0 : character[0];
  if (first >= 0xD800 && first <= 0xDBFF && character.size() > 1) {
    return 0x10000 + ((first - 0xD800) << 10) + (character[1] - 0xDC00);
  }
  return first;
}

}  // namespace

ProgramEncoding programEncoding(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) return ProgramEncoding::Utf8WithMark;
  if (beyondAscii(bytes) && validUtf8(bytes)) return ProgramEncoding::Utf8;
  return ProgramEncoding::Cp932;
}

TextView encodingName(ProgramEncoding encoding) {
  for (const EncodingName& row : kEncodingNames) {
    if (row.encoding == encoding) return row.name;
  }
  return {};
}

ProgramText programText(std::string_view bytes) {
  const ProgramEncoding encoding = programEncoding(bytes);
  if (encoding == ProgramEncoding::Utf8WithMark) bytes.remove_prefix(kByteOrderMark.size());
  const std::string lines = withCrLf(bytes);
  return {encoding == ProgramEncoding::Cp932 ? decodeCp932(lines) : fromUtf8(lines), encoding};
}

std::string encodedProgram(TextView text, ProgramEncoding encoding) {
  switch (encoding) {
    case ProgramEncoding::Utf8:
      return toUtf8(text);
    case ProgramEncoding::Utf8WithMark:
      return std::string(kByteOrderMark) + toUtf8(text);
    case ProgramEncoding::Cp932:
      break;
  }
  return encodeCp932(text);
}

std::vector<UnstorableCharacter> unstorableCharacters(TextView text, size_t limit) {
  std::vector<UnstorableCharacter> found;
  // Most texts hold none: one conversion of the whole text says so.
  std::optional<size_t> first;
  encodeCp932(text, &first);
  if (!first || limit == 0) return found;
  // From the line of the first, line by line, so that the work stays linear in the text
  // however many lines hold one.
  size_t start = text.rfind(u'\n', *first);
  start = start == TextView::npos ? 0 : start + 1;
  // The lines before it; the loop counts each line as it comes to it.
  int lineNumber = static_cast<int>(std::count(text.begin(), text.begin() + start, u'\n'));
  while (start < text.size() && found.size() < limit) {
    ++lineNumber;
    const size_t end = text.find(u'\n', start);
    const TextView line = text.substr(start, end == TextView::npos ? TextView::npos : end - start);
    std::optional<size_t> position;
    encodeCp932(line, &position);
    if (position) {
      UnstorableCharacter character;
      character.line = lineNumber;
      character.column = 1;
      for (size_t i = 0; i < *position; ++i) {
        // Both halves of a surrogate pair are one character.
        if (!(line[i] >= 0xDC00 && line[i] <= 0xDFFF)) ++character.column;
      }
      const char16_t unit = line[*position];
      const bool pair = unit >= 0xD800 && unit <= 0xDBFF && *position + 1 < line.size();
      character.character = Text(line.substr(*position, pair ? 2 : 1));
      found.push_back(std::move(character));
    }
    if (end == TextView::npos) break;
    start = end + 1;
  }
  return found;
}

Text unstorableText(const UnstorableCharacter& found) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint(found.character)));
  return ascii(std::to_string(found.column)) + Text(kColumnTail) + found.character +
         Text(kCharacterTail) + ascii(code) + Text(kUnstorableEnd);
}

}  // namespace wendro
