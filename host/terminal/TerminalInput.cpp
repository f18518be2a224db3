// Lines typed on the terminal.
#include "host/terminal/TerminalInput.h"

namespace wendro {

std::optional<std::string> readInputLine(std::FILE* input) {
  std::string line;
  int c = std::fgetc(input);
  if (c == EOF) return std::nullopt;
  for (; c != EOF && c != '\n'; c = std::fgetc(input)) line.push_back(static_cast<char>(c));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace wendro
