// Files that the system writes at a name that a user, a setting or the environment gave it.
#include "host/posix/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace wendro {
namespace {

const char* notRegular(const struct stat& info) {
  return S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
}

}  // namespace

int openOutputFile(const std::string& native, bool append, std::string& problem) {
  struct stat info;
  if (stat(native.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    problem = notRegular(info);
    return -1;
  }
  // Without waiting, in case the name has become a pipe since it was looked at; the
  // descriptor is checked again.
  const int fd = open(
      native.c_str(),
      O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    problem = std::strerror(errno);
    return -1;
  }
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    problem = notRegular(info);
    close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

int writeAllTo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<size_t>(put));
  }
  return 0;
}

bool writeOutputFile(const std::string& native, std::string_view bytes, std::string& problem) {
  const int fd = openOutputFile(native, false, problem);
  if (fd < 0) return false;
  int error = writeAllTo(fd, bytes);
  if (close(fd) != 0 && error == 0) error = errno;
  if (error != 0) problem = std::strerror(error);
  return error == 0;
}

}  // namespace wendro
