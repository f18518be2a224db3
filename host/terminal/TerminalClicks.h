// Clicks typed on the terminal, for waits in a run without visible windows.
#pragma once

#include <cstdio>

#include "host/ClickSource.h"

namespace wendro {

// Where no one can click a window, a wait for a click reads one line: 1, 2
// or 3 clicks the stage, the picture window or the text window; any other
// line, and the end of input, clicks the window awaited, so that such a run
// never waits for ever.
class TerminalClicks : public ClickSource {
 public:
  TerminalClicks(std::FILE* input = stdin, std::FILE* output = stdout)
      : m_input(input), m_output(output) {}

  // The window to click while [awaited] is awaited.
  WindowId next(WindowId awaited) override;

 private:
  std::FILE* m_input;
  std::FILE* m_output;
};

}  // namespace wendro
