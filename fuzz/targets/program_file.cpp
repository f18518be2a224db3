// Fuzz target: reading a program file as the runner and the builder do, from any bytes; a file
// read as UTF-8 without a mark is written back as the same bytes, its line ends as CR LF.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "host/ProgramFile.h"
#include "host/posix/ProgramFileReader.h"

using namespace wendro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  // A file in memory, named through the descriptor.
  const int fd = memfd_create("program", MFD_CLOEXEC);
  if (fd < 0) return 0;
  const bool written = write(fd, data, size) == static_cast<ssize_t>(size);
  std::string problem;
  const auto program =
      written ? readProgramFile("/proc/self/fd/" + std::to_string(fd), problem) : std::nullopt;
  close(fd);
  if (!written) return 0;
  FUZZ_CHECK(program.has_value());
  // Whatever line ends the file used, the text holds CR LF pairs only.
  const Text& text = *program;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r') FUZZ_CHECK(i + 1 < text.size() && text[i + 1] == u'\n');
    if (text[i] == u'\n') FUZZ_CHECK(i > 0 && text[i - 1] == u'\r');
  }
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ProgramText read = programText(bytes);
  FUZZ_CHECK(read.text == text);
  if (read.encoding == ProgramEncoding::Utf8) {
    std::string lines;
    for (size_t i = 0; i < size; ++i) {
      if (bytes[i] == '\r' || bytes[i] == '\n') {
        if (bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n') ++i;
        lines += "\r\n";
      } else {
        lines += bytes[i];
      }
    }
    FUZZ_CHECK(encodedProgram(read.text, read.encoding) == lines);
  }
  return 0;
}
