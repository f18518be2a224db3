// Fuzz target: reading a program file as the programs do, from any bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "host/ProgramFile.h"

using wendro::Text;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  // A file in memory, named through the descriptor.
  const int fd = memfd_create("program", MFD_CLOEXEC);
  if (fd < 0) return 0;
  const bool written = write(fd, data, size) == static_cast<ssize_t>(size);
  const std::optional<Text> read =
      written ? wendro::readProgramFile("/proc/self/fd/" + std::to_string(fd)) : std::nullopt;
  close(fd);
  if (!written) return 0;
  FUZZ_CHECK(read.has_value());
  const Text& program = *read;
  // Whatever line ends the file used, the text holds CR LF pairs only.
  for (size_t i = 0; i < program.size(); ++i) {
    if (program[i] == u'\r') FUZZ_CHECK(i + 1 < program.size() && program[i + 1] == u'\n');
    if (program[i] == u'\n') FUZZ_CHECK(i > 0 && program[i - 1] == u'\r');
  }
  return 0;
}
