// Decoding a built program's encoded text: one scan over the records and their codes.
#include "standalone/Decoder.h"

#include "standalone/CodeTables.h"

namespace wendro {
namespace {

// Appends [record] with its character codes put back; false for a damaged record.
bool appendDecoded(Text& out, TextView record) {
  for (size_t at = 0; at < record.size();) {
    const char16_t c = record[at];
    if (c == code::kSeparatorLead) return false;
    size_t length = 0;
    const int index = characterCodeAt(record, at, length);
    if (index >= 0) {
      out.push_back(kCharacterList[static_cast<size_t>(index)]);
      at += length;
    } else if (c == code::kKanaLead) {
      return false;
    } else {
      out.push_back(c);
      ++at;
    }
  }
  return true;
}

}  // namespace

std::optional<Text> DecodeProgram(TextView encoded) {
  Text program;
  if (encoded.empty()) return program;
  if (!encoded.starts_with(LineSeparatorCode)) return std::nullopt;
  size_t start = LineSeparatorCode.size();
  for (bool first = true;; first = false) {
    const size_t next = encoded.find(LineSeparatorCode, start);
    const size_t end = next == TextView::npos ? encoded.size() : next;
    if (!first) program.push_back(u'\r');
    if (!appendDecoded(program, encoded.substr(start, end - start))) return std::nullopt;
    if (next == TextView::npos) return program;
    start = next + LineSeparatorCode.size();
  }
}

}  // namespace wendro
