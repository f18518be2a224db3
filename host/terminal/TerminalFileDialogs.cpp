// The open, save and font dialogs on the terminal.
#include "host/terminal/TerminalFileDialogs.h"

#include <string>

#include "host/terminal/TerminalInput.h"

namespace wendro {

std::optional<Text> TerminalFileDialogs::chooseFile(FileDialogKind kind, const Text&, int) {
  std::fputs(kind == FileDialogKind::Open ? "[open] file to open: " : "[save] file to save as: ",
             m_output);
  std::fflush(m_output);
  const std::optional<std::string> line = readInputLine(m_input);
  if (!line || line->empty()) return std::nullopt;
  return fromUtf8(*line);
}

}  // namespace wendro
