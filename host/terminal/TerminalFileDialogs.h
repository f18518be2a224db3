// The open, save and font dialogs on the terminal, for headless runs and tests.
#pragma once

#include <cstdio>

#include "host/FileDialogs.h"

namespace wendro {

// The open and save dialogs print what they ask for and read a path as one line; an empty
// line or the end of input is Cancel. The font dialog is cancelled: there is no font to
// choose from on a terminal.
class TerminalFileDialogs : public FileDialogs {
 public:
  TerminalFileDialogs(std::FILE* input = stdin, std::FILE* output = stdout)
      : m_input(input), m_output(output) {}

  std::optional<Text> chooseFile(FileDialogKind kind, const Text& filter, int selected) override;
  std::optional<FontChoice> chooseFont(const FontChoice&) override { return std::nullopt; }

 private:
  std::FILE* m_input;
  std::FILE* m_output;
};

}  // namespace wendro
