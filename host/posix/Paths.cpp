// Paths as programs write them, turned into paths of this platform.
#include "host/posix/Paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "host/posix/LetterCase.h"

namespace wendro {
namespace {

bool exists(const std::string& native) {
  struct stat info;
  return lstat(native.c_str(), &info) == 0;
}

// The entry of [folder] that is [part] without regard to letter case, the
// first in sorted order when several are; empty when none is.
std::string matchInFolder(const std::string& folder, const std::string& part) {
  DIR* directory = opendir(folder.c_str());
  if (directory == nullptr) return std::string();
  const Text wanted = foldLetterCase(fromUtf8(part));
  std::string best;
  while (const dirent* entry = readdir(directory)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if ((best.empty() || name < best) && foldLetterCase(fromUtf8(name)) == wanted) best = name;
  }
  closedir(directory);
  return best;
}

// Rebuilds [written] part by part, each part as it exists on disk. Once a
// part exists in no letter case, the rest is kept as written.
std::string matchLetterCase(const std::string& written) {
  std::string result;
  size_t start = 0;
  if (written.front() == '/') {
    result.push_back('/');
    start = 1;
  }
  bool matching = true;
  for (;;) {
    const size_t end = written.find('/', start);
    const std::string part = written.substr(start, end == std::string::npos ? end : end - start);
    if (matching && !part.empty() && part != "." && part != ".." && !exists(result + part)) {
      const std::string found = matchInFolder(result.empty() ? "." : result, part);
      matching = !found.empty();
      result += matching ? found : part;
    } else {
      result += part;
    }
    if (end == std::string::npos) break;
    result += '/';
    start = end + 1;
  }
  return result;
}

// How much of [path] is the Windows directory: its length, or 0.
size_t windowsDirectoryPart(const Text& path) {
  const Text folder = textFromNative(windowsDirectoryNative());
  if (folder.empty() || folder == u"/" || !path.starts_with(folder)) return 0;
  if (path.size() > folder.size() && path[folder.size()] != u'/' && path[folder.size()] != u'\\')
    return 0;
  return folder.size();
}

}  // namespace

std::string windowsDirectoryNative() {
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
  return directory;
}

std::string nativePath(const Text& path) {
  Text slashed = path;
  for (size_t i = windowsDirectoryPart(path); i < slashed.size(); ++i) {
    if (slashed[i] == u'\\') slashed[i] = u'/';
  }
  std::string written = toUtf8(slashed);
  if (written.empty() || exists(written)) return written;
  return matchLetterCase(written);
}

std::string executablePath() {
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return std::string();
  return std::string(buffer, static_cast<size_t>(length));
}

Text textFromNative(const std::string& path) { return fromUtf8(path); }

std::string folderOfNative(const std::string& native) {
  const size_t slash = native.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return native.substr(0, slash);
}

}  // namespace wendro
