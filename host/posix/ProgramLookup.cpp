// Finding the file of a program to start.
#include "host/posix/ProgramLookup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "core/Failure.h"
#include "host/posix/Paths.h"

namespace wendro {
namespace {

// Used when PATH is not set at all.
constexpr const char* kDefaultSearch = "/usr/local/bin:/usr/bin:/bin";

bool isProgram(const std::string& native) {
  struct stat info;
  return stat(native.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0 && access(native.c_str(), X_OK) == 0;
}

std::string findOnSearchPath(const std::string& name) {
  const char* set = std::getenv("PATH");
  const std::string search = set != nullptr ? set : kDefaultSearch;
  size_t start = 0;
  for (;;) {
    const size_t end = search.find(':', start);
    const std::string folder = search.substr(start, end == std::string::npos ? end : end - start);
    // An empty entry would mean the current folder; it is never searched, so
    // that a file dropped there cannot stand in for a system program.
    if (!folder.empty() && isProgram(folder + "/" + name)) return folder + "/" + name;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  throw Failure{failure::kFileNotFound};
}

}  // namespace

std::string findProgram(const std::string& name) {
  if (name.empty()) throw Failure{failure::kFileNotFound};
  if (name.find_first_of("/\\") == std::string::npos) return findOnSearchPath(name);
  const std::string native = nativePath(fromUtf8(name));
  struct stat info;
  if (stat(native.c_str(), &info) != 0) throw Failure{failure::kFileNotFound};
  if (!isProgram(native)) throw Failure{failure::kPathFileAccess};
  return native;
}

}  // namespace wendro
