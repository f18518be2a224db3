// The libraries of a bundled folder's plug-ins, loaded through the windowed part's search path.
#include "host/qt/PluginLibraries.h"

#include <dlfcn.h>

#include <fstream>
#include <string>

#include "host/posix/BundledFiles.h"
#include "host/posix/Paths.h"

namespace wendro {

void loadPluginLibraries() {
  const std::string program = executablePath();
  std::ifstream list(program.substr(0, program.rfind('/') + 1) + bundled::kPluginLibraries);
  for (std::string soname; std::getline(list, soname);) {
    // Sonames only: the search path decides where they come from.
    if (soname.empty() || soname.find('/') != std::string::npos) continue;
    // Kept loaded for the process's life, as the plug-ins are; one that does not load leaves
    // its plug-in to say why.
    dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
}

}  // namespace wendro
