// Reading a program file named on a command line.
#include "host/posix/ProgramFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/ProgramFile.h"

namespace wendro {

// Checks the name first, so that folders, devices and oversized files are refused unopened, then
// checks the open descriptor again and reads it in blocks to its end before programText turns the
// bytes into text. Each failure once fd is open closes it before returning.
std::optional<Text> readProgramFile(const std::string& path, std::string& problem) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) {
    problem = std::strerror(errno);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    problem = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
    return std::nullopt;
  }
  if (info.st_size > kMaximumProgramFileBytes) {
    problem = "it is larger than a program file can be (16 MB)";
    return std::nullopt;
  }
  // Opened without waiting, in case the name has become a pipe since it was looked at.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat opened;
  if (fd < 0 || fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    // When open fails, the tests after it are skipped, so errno is still the one that open set.
    problem = fd < 0 ? std::strerror(errno) : "it is not a regular file";
    if (fd >= 0) close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      problem = std::strerror(errno);
      close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
    // The file can grow after stat saw its size, so the limit is held against what has arrived; at
    // most one block beyond it is kept in memory.
    if (static_cast<long>(bytes.size()) > kMaximumProgramFileBytes) {
      problem = "it is larger than a program file can be (16 MB)";
      close(fd);
      return std::nullopt;
    }
  }
  close(fd);
  return programText(bytes).text;
}

}  // namespace wendro
