// Program files: text in the system's code page, read as the editor holds program text.
#include "host/ProgramFile.h"

#include "host/Cp932.h"

namespace wendro {

Text programText(std::string_view bytes) {
  const Text decoded = decodeCp932(bytes);
  Text text;
  text.reserve(decoded.size());
  for (size_t i = 0; i < decoded.size(); ++i) {
    const char16_t c = decoded[i];
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < decoded.size() && decoded[i + 1] == u'\n') ++i;
      text += u"\r\n";
    } else {
      text.push_back(c);
    }
  }
  return text;
}

}  // namespace wendro
