// Clicks typed on the terminal.
#include "host/terminal/TerminalClicks.h"

#include <string>

namespace wendro {

WindowId TerminalClicks::next(WindowId awaited) {
  std::fprintf(m_output,
               "[inputwait %d] click 1 stage, 2 picture, 3 text: ", static_cast<int>(awaited));
  std::fflush(m_output);
  std::string line;
  for (int c = std::fgetc(m_input); c != EOF && c != '\n'; c = std::fgetc(m_input)) {
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line == "1" || line == "2" || line == "3") return static_cast<WindowId>(line[0] - '0');
  return awaited;
}

}  // namespace wendro
