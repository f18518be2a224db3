// The lines in which wendro names what it found in a program file.
#include "apps/wendro/DiagnosticLine.h"

#include <cstdio>

#include "host/ProgramFile.h"

namespace wendro {

// Formats what was found in a program as single lines and, through the same formatter, writes to
// standard error one line for each character that makes a program be refused.
std::string diagnosticLine(const std::string& program, int line, const char* kind,
                           const Text& text) {
  Text oneLine = text;
  for (char16_t& c : oneLine) {
    if (c == u'\r') c = u' ';
  }
  std::string out = program + ":";
  if (line > 0) out += std::to_string(line) + ":";
  out += " ";
  if (kind != nullptr) out += std::string(kind) + ": ";
  return out + toUtf8(oneLine) + "\n";
}

bool refuseUnstorable(const std::string& program, TextView text) {
  const std::vector<UnstorableCharacter> found = unstorableCharacters(text);
  for (const UnstorableCharacter& character : found) {
    const std::string line =
        diagnosticLine(program, character.line, nullptr, unstorableText(character));
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  return !found.empty();
}

}  // namespace wendro
