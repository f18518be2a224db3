// Fuzz target: readfile's items, from a file read line by line, against the
// same bytes decoded whole and read from memory.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/DataItems.h"
#include "core/Failure.h"
#include "fake/FakeHost.h"
#include "fuzz/FuzzCheck.h"
#include "host/Cp932.h"
#include "host/posix/PosixFileSystem.h"

using namespace wendro;

namespace {

// A bound small enough for inputs to pass it.
constexpr size_t kMaximumItem = 64;
constexpr int kItems = 200;

// The items of [file], and the failure that ended them (0 for none).
int itemsOf(TextReader& file, std::vector<Text>& items) {
  DataItems reader(file, kMaximumItem);
  Text item;
  try {
    while (items.size() < kItems && reader.next(item)) items.push_back(item);
  } catch (const Failure& f) {
    return f.number;
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const int fd = memfd_create("data", MFD_CLOEXEC);
  if (fd < 0) return 0;
  if (write(fd, data, size) != static_cast<ssize_t>(size)) {
    close(fd);
    return 0;
  }
  PosixFileSystem files;
  std::vector<Text> fromFile;
  int fileFailure = 0;
  {
    const std::unique_ptr<TextReader> file =
        files.openText(fromUtf8("/proc/self/fd/" + std::to_string(fd)), kMaximumItem);
    fileFailure = itemsOf(*file, fromFile);
  }
  close(fd);
  testing::TextLines memory(
      decodeCp932(std::string_view(reinterpret_cast<const char*>(data), size)), kMaximumItem);
  std::vector<Text> fromMemory;
  const int memoryFailure = itemsOf(memory, fromMemory);
  FUZZ_CHECK(fileFailure == memoryFailure);
  FUZZ_CHECK(fromFile == fromMemory);
  for (const Text& item : fromFile) FUZZ_CHECK(item.size() <= kMaximumItem + 2);
  return 0;
}
