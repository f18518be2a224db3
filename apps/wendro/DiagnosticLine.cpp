// The lines in which wendro names what it found in a program file.
#include "apps/wendro/DiagnosticLine.h"

namespace wendro {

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

}  // namespace wendro
