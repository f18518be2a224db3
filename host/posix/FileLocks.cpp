// Exclusive locks on lock files, for sequences that other processes must not interleave.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/posix/Paths.h"
#include "host/posix/PosixFileSystem.h"

namespace wendro {
namespace {

// The lock is the open descriptor's: closing it gives the lock up.
class DescriptorLock : public FileLock {
 public:
  explicit DescriptorLock(int fd) : m_fd(fd) {}
  ~DescriptorLock() override { close(m_fd); }
  DescriptorLock(const DescriptorLock&) = delete;
  DescriptorLock& operator=(const DescriptorLock&) = delete;

 private:
  int m_fd;
};

}  // namespace

// A lock of its own file: a lock on the file it guards would be lost when that file is
// replaced by renaming another over it.
std::unique_ptr<FileLock> PosixFileSystem::lockExclusive(const Text& path) {
  // Only a regular file of that name, opened without waiting and never through a link.
  const int fd =
      open(nativePath(path).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return nullptr;
  }
  while (flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      close(fd);
      return nullptr;
    }
  }
  return std::make_unique<DescriptorLock>(fd);
}

}  // namespace wendro
