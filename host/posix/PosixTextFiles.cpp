// Text files of the system's code page, and the system's locations.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "host/Cp932.h"
#include "host/posix/Errors.h"
#include "host/posix/Paths.h"
#include "host/posix/PosixFileSystem.h"

namespace wendro {
namespace {

std::string readBytes(const std::string& native) {
  const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw Failure{failureFromErrno(errno, native)};
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    close(fd);
    throw Failure{failure::kPathFileAccess};
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      throw Failure{failureFromErrno(error)};
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  return bytes;
}

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(put);
  }
  return true;
}

std::string executablePath() {
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return std::string();
  return std::string(buffer, static_cast<size_t>(length));
}

}  // namespace

std::vector<Text> splitStoreLines(const Text& text) {
  std::vector<Text> lines;
  size_t start = 0;
  const size_t n = text.size();
  while (start < n) {
    const size_t cr = text.find(u'\r', start);
    if (cr == Text::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, cr - start));
    start = cr + 1;
    if (start < n && text[start] == u'\n') ++start;
  }
  return lines;
}

Text PosixFileSystem::readText(const Text& path) {
  return decodeCp932(readBytes(nativePath(path)));
}

std::vector<Text> PosixFileSystem::readLines(const Text& path) {
  return splitStoreLines(readText(path));
}

void PosixFileSystem::writeText(const Text& path, const Text& text) {
  const std::string native = nativePath(path);
  const std::string bytes = encodeCp932(text) + "\r\n";
  // Written beside the target and renamed over it, so that a failed write
  // leaves the old file whole.
  const std::string temporary = native + ".tmp-" + std::to_string(getpid());
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw Failure{failureFromErrno(errno, native)};
  const bool written = writeAll(fd, bytes);
  int error = errno;
  const bool flushed = written && fsync(fd) == 0;
  if (written && !flushed) error = errno;
  close(fd);
  if (!written || !flushed || rename(temporary.c_str(), native.c_str()) != 0) {
    if (written && flushed) error = errno;
    unlink(temporary.c_str());
    throw Failure{failureFromErrno(error)};
  }
}

Text PosixFileSystem::windowsDirectory() {
  std::string directory;
  if (const char* set = std::getenv("WENDRO_WINDIR"); set && *set) {
    directory = set;
  } else if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    directory = std::string(data) + "/wendro";
  } else {
    const char* home = std::getenv("HOME");
    directory = std::string(home ? home : "/tmp") + "/.local/share/wendro";
  }
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  // Created with its parents when first needed.
  for (size_t slash = directory.find('/', 1);; slash = directory.find('/', slash + 1)) {
    const std::string part = directory.substr(0, slash);
    mkdir(part.c_str(), 0755);
    if (slash == std::string::npos) break;
  }
  return textFromNative(directory);
}

Text PosixFileSystem::programFolder() {
  const std::string exe = executablePath();
  const size_t slash = exe.rfind('/');
  if (slash == std::string::npos) return u".";
  if (slash == 0) return u"/";
  return textFromNative(exe.substr(0, slash));
}

Text PosixFileSystem::programName() {
  Text name = programFile();
  const size_t dot = name.rfind(u'.');
  if (dot != Text::npos && dot > 0) name.resize(dot);
  return name;
}

Text PosixFileSystem::programFile() {
  std::string name = executablePath();
  const size_t slash = name.rfind('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  return textFromNative(name);
}

}  // namespace wendro
