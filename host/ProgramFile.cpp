// Program files: text in the system's code page, read as the editor holds program text.
#include "host/ProgramFile.h"

#include <cerrno>
#include <cstdio>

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

std::optional<Text> readProgramFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  std::fclose(file);
  if (failed) {
    errno = error;
    return std::nullopt;
  }
  return programText(bytes);
}

}  // namespace wendro
