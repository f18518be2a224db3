// Fuzz target: reading a program file as the runner does, from any bytes.
// The runner's reader is built here from its own source, with its entry
// point under another name.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"

#define main wendroRunnerMain
#include "apps/wendro/main.cpp"
#undef main

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  // A file in memory, named through the descriptor.
  const int fd = memfd_create("program", MFD_CLOEXEC);
  if (fd < 0) return 0;
  const bool written = write(fd, data, size) == static_cast<ssize_t>(size);
  Text program;
  const bool read = written && readProgram("/proc/self/fd/" + std::to_string(fd), program);
  close(fd);
  if (!written) return 0;
  FUZZ_CHECK(read);
  // Whatever line ends the file used, the text holds CR LF pairs only.
  for (size_t i = 0; i < program.size(); ++i) {
    if (program[i] == u'\r') FUZZ_CHECK(i + 1 < program.size() && program[i + 1] == u'\n');
    if (program[i] == u'\n') FUZZ_CHECK(i > 0 && program[i - 1] == u'\r');
  }
  return 0;
}
