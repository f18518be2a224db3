// Paths as programs write them, turned into paths of this platform.
#include "host/posix/Paths.h"

namespace wendro {

std::string nativePath(const Text& path) {
  Text slashed = path;
  for (char16_t& c : slashed) {
    if (c == u'\\') c = u'/';
  }
  return toUtf8(slashed);
}

Text textFromNative(const std::string& path) { return fromUtf8(path); }

}  // namespace wendro
