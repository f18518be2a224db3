// Clicks typed on the terminal.
#include "host/terminal/TerminalClicks.h"

#include <string>

#include "host/terminal/TerminalInput.h"

namespace wendro {

WindowId TerminalClicks::next(WindowId awaited) {
  std::fprintf(m_output,
               "[inputwait %d] click 1 stage, 2 picture, 3 text: ", static_cast<int>(awaited));
  std::fflush(m_output);
  // The end of input becomes an empty line, which matches no digit and so falls through to the
  // awaited window.
  const std::string line = readInputLine(m_input).value_or(std::string());
  // The digit's value is the WindowId: "2" gives '2' - '0' = 2.
  if (line == "1" || line == "2" || line == "3") return static_cast<WindowId>(line[0] - '0');
  return awaited;
}

}  // namespace wendro
