// The open, save and font dialogs on the terminal.
#include "host/terminal/TerminalFileDialogs.h"

#include <string>

namespace wendro {

std::optional<Text> TerminalFileDialogs::chooseFile(FileDialogKind kind, const Text&, int) {
  std::fputs(kind == FileDialogKind::Open ? "[open] file to open: " : "[save] file to save as: ",
             m_output);
  std::fflush(m_output);
  std::string line;
  for (int c = std::fgetc(m_input); c != EOF && c != '\n'; c = std::fgetc(m_input)) {
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) return std::nullopt;
  return fromUtf8(line);
}

}  // namespace wendro
