// Shared objects of the program, loaded when first needed.
#include "host/posix/Modules.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

#include "host/posix/Paths.h"

namespace wendro {
namespace {

std::string executableFolder() {
  const std::string path = executablePath();
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string parentOf(const std::string& folder) {
  const size_t slash = folder.rfind('/');
  return slash == std::string::npos || slash == 0 ? std::string() : folder.substr(0, slash);
}

}  // namespace

void* loadModuleEntry(const char* fileName, const char* symbol, std::string& problem) {
  const std::string own = executableFolder();
  std::vector<std::string> folders;
  if (!own.empty()) folders = {own, parentOf(own)};
  folders.push_back(WENDRO_MODULE_DIR);
  problem.clear();
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    const std::string path = folder + "/" + fileName;
    if (access(path.c_str(), F_OK) != 0) continue;
    void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
      problem = dlerror();
      return nullptr;
    }
    void* entry = dlsym(module, symbol);
    if (!entry) problem = std::string(fileName) + " has no entry " + symbol;
    return entry;
  }
  problem = std::string("cannot find ") + fileName + " beside the program";
  return nullptr;
}

}  // namespace wendro
