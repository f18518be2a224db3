// Lines typed on the terminal.
#include "host/terminal/TerminalInput.h"

#include <poll.h>
#include <sys/ioctl.h>

namespace wendro {

std::optional<std::string> readInputLine(std::FILE* input) {
  std::string line;
  int c = std::fgetc(input);
  if (c == EOF) return std::nullopt;
  for (; c != EOF && c != '\n'; c = std::fgetc(input)) line.push_back(static_cast<char>(c));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

bool inputAtEnd(std::FILE* input) {
  // What the stream has read ahead and not handed out yet (glibc keeps it between its read
  // pointer and its end) is input still to come.
  if (input->_IO_read_ptr < input->_IO_read_end) return false;
  pollfd ready{.fd = fileno(input), .events = POLLIN, .revents = 0};
  if (poll(&ready, 1, 0) != 1) return false;
  // Readable with no byte to read: the other end has closed, or a file has been read to its
  // end.
  int waiting = 0;
  return ioctl(ready.fd, FIONREAD, &waiting) == 0 && waiting == 0;
}

}  // namespace wendro
