// Opening a file for reading only when it is a regular file.
#include "host/posix/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/Failure.h"
#include "host/posix/Errors.h"

namespace wendro {

int openRegularFile(const std::string& native) {
  struct stat info;
  if (stat(native.c_str(), &info) != 0) throw Failure{failureFromErrno(errno, native)};
  if (!S_ISREG(info.st_mode)) throw Failure{failure::kPathFileAccess};
  // Opened without waiting, in case the name has become a pipe since it was
  // looked at; the descriptor is checked again.
  const int fd = open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw Failure{failureFromErrno(errno, native)};
  struct stat opened;
  if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    close(fd);
    throw Failure{failure::kPathFileAccess};
  }
  // Reads of a regular file never wait: the flag goes, so none reports EAGAIN.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace wendro
