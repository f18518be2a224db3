// File and directory operations on POSIX.
#include <unistd.h>

#include <cerrno>

#include "host/posix/Errors.h"
#include "host/posix/Paths.h"
#include "host/posix/PosixFileSystem.h"

namespace wendro {

void PosixFileSystem::copyFile(const Text&, const Text&) { throw Failure{failure::kInternal}; }
void PosixFileSystem::deleteFile(const Text&) { throw Failure{failure::kInternal}; }
void PosixFileSystem::makeDirectory(const Text&) { throw Failure{failure::kInternal}; }
void PosixFileSystem::changeDrive(const Text&) { throw Failure{failure::kInternal}; }
bool PosixFileSystem::findFirstFile(const Text&) { throw Failure{failure::kInternal}; }

void PosixFileSystem::changeDirectory(const Text& path) {
  if (chdir(nativePath(path).c_str()) != 0) throw Failure{failureFromErrno(errno)};
}

Text PosixFileSystem::currentDirectory() {
  char buffer[4096];
  if (getcwd(buffer, sizeof buffer) == nullptr) throw Failure{failureFromErrno(errno)};
  return textFromNative(buffer);
}

}  // namespace wendro
