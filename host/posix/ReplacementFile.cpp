// A new file that takes the place of another whole, or not at all.
#include "host/posix/ReplacementFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "core/Failure.h"
#include "host/posix/Errors.h"
#include "host/posix/Paths.h"

namespace wendro {
namespace {

long long nanosecondsNow() {
  struct timespec now {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Sixteen hexadecimal digits from the system's random source.
std::string randomSuffix() {
  unsigned long long value = 0;
  if (getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value)) {
    // Without the random source, the clock: the exclusive creation still refuses a name
    // that someone has taken.
    value = static_cast<unsigned long long>(nanosecondsNow());
  }
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", value);
  return digits;
}

std::string hiddenName(const std::string& folder) {
  return folder + "/" + ReplacementFile::kHiddenPrefix + std::to_string(getpid()) + "-" +
         randomSuffix();
}

// The process that the hidden name [name] belongs to, or 0 when it is no such name.
pid_t ownerOf(const std::string& name) {
  const std::string prefix = ReplacementFile::kHiddenPrefix;
  if (name.compare(0, prefix.size(), prefix) != 0) return 0;
  char* end = nullptr;
  const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
  return pid > 0 && end && *end == '-' ? static_cast<pid_t>(pid) : 0;
}

// Removes the hidden files of [folder] whose processes no longer run.
void removeStale(const std::string& folder) {
  DIR* directory = opendir(folder.c_str());
  if (!directory) return;
  while (const dirent* entry = readdir(directory)) {
    const pid_t owner = ownerOf(entry->d_name);
    if (owner == 0 || !(kill(owner, 0) != 0 && errno == ESRCH)) continue;
    struct stat info;
    if (fstatat(dirfd(directory), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode)) {
      unlinkat(dirfd(directory), entry->d_name, 0);
    }
  }
  closedir(directory);
}

bool unnamedUnsupported(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& destination, mode_t mode, Naming naming)
    : m_destination(destination), m_folder(folderOfNative(destination)) {
  if (naming == Naming::Unnamed) {
    m_fd = open(m_folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (m_fd >= 0) return;
    if (!unnamedUnsupported(errno)) throw Failure{failureFromErrno(errno, destination)};
  }
  removeStale(m_folder);
  if (!makeHidden(mode)) throw Failure{failureFromErrno(errno, destination)};
}

ReplacementFile::~ReplacementFile() { discard(); }

bool ReplacementFile::makeHidden(mode_t mode) {
  for (;;) {
    m_hidden = hiddenName(m_folder);
    m_fd = open(m_hidden.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (m_fd >= 0) return true;
    m_hidden.clear();
    if (errno != EEXIST) return false;
  }
}

int ReplacementFile::linkHidden() {
  const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
  for (;;) {
    const std::string name = hiddenName(m_folder);
    // Linking an open file by itself needs a privilege; through its path in /proc it does not.
    if (linkat(m_fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ||
        (errno != EEXIST &&
         linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)) {
      m_hidden = name;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
}

int ReplacementFile::commit(Replacing replacing) {
  int error = 0;
  if (m_hidden.empty()) error = linkHidden();
  const int fd = m_fd;
  m_fd = -1;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0) error = replaceDestination(replacing);
  if (error == 0) m_hidden.clear();
  discard();
  return error;
}

int ReplacementFile::replaceDestination(Replacing replacing) {
  const char* hidden = m_hidden.c_str();
  const char* destination = m_destination.c_str();
  struct stat old;
  if (replacing == Replacing::Scratch && lstat(destination, &old) == 0 &&
      (S_ISREG(old.st_mode) || S_ISLNK(old.st_mode)) &&
      renameat2(AT_FDCWD, hidden, AT_FDCWD, destination, RENAME_EXCHANGE) == 0) {
    // The hidden name holds the old file now.
    if (unlink(hidden) == 0) return 0;
    // A folder came in the old file's place meanwhile: the names go back, and the rename
    // says why the folder cannot be replaced.
    renameat2(AT_FDCWD, hidden, AT_FDCWD, destination, RENAME_EXCHANGE);
  }
  return rename(hidden, destination) == 0 ? 0 : errno;
}

void ReplacementFile::discard() {
  if (m_fd >= 0) close(m_fd);
  m_fd = -1;
  if (!m_hidden.empty()) unlink(m_hidden.c_str());
  m_hidden.clear();
}

}  // namespace wendro
