// Program files: text in the system's code page, read as the editor holds program text.
#include "host/ProgramFile.h"

#include <string>

#include "host/Cp932.h"

namespace wendro {

Text programText(std::string_view bytes) {
  // CR and LF are never the second byte of a CP932 character, so the line ends are turned
  // into CR LF before the bytes are decoded, once.
  std::string lines;
  lines.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      lines += "\r\n";
    } else {
      lines.push_back(c);
    }
  }
  return decodeCp932(lines);
}

}  // namespace wendro
