// The files of a bundled folder, made known to the libraries that read them.
#include "host/posix/BundledFiles.h"

#include <unistd.h>

#include <cstdlib>

namespace wendro {

void useBundledFiles(const std::string& folder) {
  const struct {
    const char* variable;
    const char* file;
  } uses[] = {
      {"FONTCONFIG_FILE", bundled::kFontConfig},
      {"WENDRO_SOUNDFONT", bundled::kSoundFont},
  };
  for (const auto& use : uses) {
    const std::string path = folder + "/" + use.file;
    if (access(path.c_str(), R_OK) == 0) setenv(use.variable, path.c_str(), 0);
  }
}

}  // namespace wendro
