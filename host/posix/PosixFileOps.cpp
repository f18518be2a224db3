// File and directory operations on POSIX.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "core/Failure.h"
#include "host/posix/Descriptor.h"
#include "host/posix/Errors.h"
#include "host/posix/NamePattern.h"
#include "host/posix/Paths.h"
#include "host/posix/PosixFileSystem.h"
#include "host/posix/RegularFile.h"
#include "host/posix/ReplacementFile.h"

namespace wendro {
namespace {

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kPermissionBits = 0777;

// Read-only as the original platform's attribute: nobody may write the file
// (which also holds for the superuser) or we may not.
bool isReadOnly(const std::string& native, const struct stat& info) {
  return (info.st_mode & kWriteBits) == 0 || access(native.c_str(), W_OK) != 0;
}

// Writes all of [bytes]; false with errno set when a write fails.
bool writeAll(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t put = write(fd, bytes, size);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

// Copies the rest of [from] into [to]; 0, or the errno of the failure.
int copyContents(int from, int to) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(from, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) return 0;
    if (!writeAll(to, buffer, static_cast<size_t>(got))) return errno;
  }
}

// Replaces the regular file [destination] (or creates it) with the contents
// of [from]: written to a file of its own and put in its place only when
// all of it is on disk, so that a failed copy leaves the old file as it was.
void replaceWhole(int from, const std::string& destination, mode_t mode, bool keepMode) {
  ReplacementFile out(destination, mode);
  int error = copyContents(from, out.fd());
  if (error == 0 && keepMode && fchmod(out.fd(), mode) != 0) error = errno;
  if (error == 0 && fsync(out.fd()) != 0) error = errno;
  if (error == 0) error = out.commit();
  if (error != 0) throw Failure{failureFromErrno(error)};
}

}  // namespace

FileStart PosixFileSystem::readFileStart(const Text& path, size_t count) {
  Descriptor in(openRegularFile(nativePath(path)));
  struct stat info;
  if (fstat(in.get(), &info) != 0) throw Failure{failureFromErrno(errno)};
  FileStart start;
  start.size = static_cast<std::uint64_t>(info.st_size);
  start.bytes.resize(std::min<std::uint64_t>(count, start.size));
  size_t done = 0;
  while (done < start.bytes.size()) {
    const ssize_t got = read(in.get(), start.bytes.data() + done, start.bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw Failure{failureFromErrno(errno)};
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  start.bytes.resize(done);
  return start;
}

void PosixFileSystem::copyFile(const Text& source, const Text& target) {
  const std::string from = nativePath(source);
  Descriptor in(openRegularFile(from));
  struct stat sourceInfo;
  if (fstat(in.get(), &sourceInfo) != 0) throw Failure{failureFromErrno(errno)};
  const mode_t sourceMode = sourceInfo.st_mode & kPermissionBits;

  // The target itself, not what a link names: a link is replaced, never
  // written through.
  const std::string destination = nativePath(target);
  struct stat targetInfo;
  if (lstat(destination.c_str(), &targetInfo) != 0) {
    if (errno != ENOENT) throw Failure{failureFromErrno(errno, destination)};
    // A new file: the source's permissions, as the file mask allows.
    replaceWhole(in.get(), destination, sourceMode, false);
    return;
  }
  if (S_ISLNK(targetInfo.st_mode)) {
    replaceWhole(in.get(), destination, sourceMode, false);
    return;
  }
  if (S_ISDIR(targetInfo.st_mode) || isReadOnly(destination, targetInfo)) {
    throw Failure{failure::kPathFileAccess};
  }
  // A pipe or a socket would wait for another program, a device would take
  // the copy somewhere else than a file: none is a file to copy onto.
  if (!S_ISREG(targetInfo.st_mode)) throw Failure{failure::kPathFileAccess};
  replaceWhole(in.get(), destination, targetInfo.st_mode & kPermissionBits, true);
}

void PosixFileSystem::deleteFile(const Text& path) {
  // Wildcards are refused by the attribute reset, before anything is deleted.
  if (hasWildcard(path)) throw Failure{failure::kPathFileAccess};
  const std::string native = nativePath(path);
  struct stat info;
  if (lstat(native.c_str(), &info) != 0) throw Failure{failureFromErrno(errno, native)};
  if (S_ISDIR(info.st_mode)) throw Failure{failure::kPathFileAccess};
  // Resetting the read-only attribute: the file becomes writable. Deleting
  // does not depend on it here, so unlink alone decides; a failed delete
  // puts the old permissions back.
  const bool reset = !S_ISLNK(info.st_mode) && (info.st_mode & S_IWUSR) == 0 &&
                     chmod(native.c_str(), (info.st_mode | S_IWUSR) & kPermissionBits) == 0;
  if (unlink(native.c_str()) != 0) {
    const int error = errno;
    if (reset) chmod(native.c_str(), info.st_mode & kPermissionBits);
    throw Failure{failureFromErrno(error, native)};
  }
}

void PosixFileSystem::makeDirectory(const Text& path) {
  if (mkdir(nativePath(path).c_str(), 0777) != 0) throw Failure{folderFailureFromErrno(errno)};
}

void PosixFileSystem::changeDirectory(const Text& path) {
  if (chdir(nativePath(path).c_str()) != 0) throw Failure{folderFailureFromErrno(errno)};
}

void PosixFileSystem::changeDrive(const Text& letter) {
  // There are no drive letters here: only "no drive given" succeeds.
  if (!letter.empty()) throw Failure{failure::kDeviceUnavailable};
}

Text PosixFileSystem::currentDirectory() {
  std::string buffer(256, '\0');
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) throw Failure{failureFromErrno(errno)};
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return textFromNative(buffer);
}

bool PosixFileSystem::findFirstFile(const Text& pattern) {
  const size_t cut = pattern.find_last_of(u"/\\");
  const Text folder = cut == Text::npos ? Text(u".")
                      : cut == 0        ? Text(u"/")
                                        : pattern.substr(0, cut);
  const TextView name = cut == Text::npos ? TextView(pattern) : TextView(pattern).substr(cut + 1);
  DIR* directory = opendir(nativePath(folder).c_str());
  if (directory == nullptr) throw Failure{folderFailureFromErrno(errno)};
  bool found = false;
  while (const dirent* entry = readdir(directory)) {
    // Names starting with "." are hidden (this also skips "." and "..").
    if (entry->d_name[0] == '.') continue;
    if (!matchesNamePattern(fromUtf8(entry->d_name), name)) continue;
    struct stat info;
    if (fstatat(dirfd(directory), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode)) {
      found = true;
      break;
    }
  }
  closedir(directory);
  return found;
}

}  // namespace wendro
