// Fuzz target: a built program's encoded file as the runtime reads it, from any bytes, through
// the file system and from memory, with a bound small enough for inputs to pass it.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "fake/FakeHost.h"
#include "fuzz/FuzzCheck.h"
#include "host/Cp932.h"
#include "host/posix/PosixFileSystem.h"
#include "standalone/CodeTables.h"
#include "standalone/Runtime.h"

using namespace wendro;

namespace {

constexpr size_t kMaximumLength = 512;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const int fd = memfd_create("rdf", MFD_CLOEXEC);
  if (fd < 0) return 0;
  if (write(fd, data, size) != static_cast<ssize_t>(size)) {
    close(fd);
    return 0;
  }
  PosixFileSystem files;
  const BuiltProgramReading fromFile =
      readBuiltProgram(files, fromUtf8("/proc/self/fd/" + std::to_string(fd)), kMaximumLength);
  close(fd);
  const Text decoded = decodeCp932(std::string_view(reinterpret_cast<const char*>(data), size));
  testing::FakeFiles memory;
  memory.files[u"/game.rdf"] = decoded;
  const BuiltProgramReading fromMemory = readBuiltProgram(memory, u"/game.rdf", kMaximumLength);
  FUZZ_CHECK(fromFile.outcome == fromMemory.outcome);
  FUZZ_CHECK(fromFile.program == fromMemory.program);
  FUZZ_CHECK(fromFile.outcome != BuiltProgramReading::Outcome::Missing);
  if (size == 0 || decoded.size() > kMaximumLength + 2) {
    FUZZ_CHECK(fromFile.outcome == BuiltProgramReading::Outcome::Damaged);
  }
  if (fromFile.outcome == BuiltProgramReading::Outcome::Read) {
    // Every separator became a line break; a lone CR at most doubled.
    FUZZ_CHECK(fromFile.program.find(code::kSeparatorLead) == Text::npos);
    FUZZ_CHECK(fromFile.program.size() <= 2 * decoded.size());
  }
  return 0;
}
