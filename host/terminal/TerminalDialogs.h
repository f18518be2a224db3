// Message and input boxes on the terminal, for headless runs and tests.
#pragma once

#include <cstdio>

#include "host/Dialogs.h"

namespace wendro {

// An OK-only box is printed and reads no input. A box with Yes/No or
// Yes/No/Cancel prints its text and reads one line: y/yes, n/no, c/cancel in
// any letter case; an empty line or the end of input chooses the default
// button. An input box reads one line as the typed text; the end of input is
// Cancel.
class TerminalDialogs : public Dialogs {
 public:
  TerminalDialogs(std::FILE* input = stdin, std::FILE* output = stdout)
      : m_input(input), m_output(output) {}

  Answer messageBox(const Text& text, const Text& title, Buttons buttons, Icon icon,
                    Answer defaultButton) override;
  std::optional<Text> inputBox(const Text& prompt, const Text& title,
                               const Text& defaultText) override;

 private:
  void print(const Text& title, const Text& text);
  // One line of input without its line end; nothing at the end of input.
  std::optional<std::string> readLine();

  std::FILE* m_input;
  std::FILE* m_output;
};

}  // namespace wendro
