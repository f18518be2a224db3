// Shared objects of the program, loaded when first needed.
#include "host/posix/Modules.h"

#include <dlfcn.h>
#include <unistd.h>

#include "host/posix/BundledFiles.h"
#include "host/posix/Paths.h"

namespace wendro {
namespace {

std::string executableFolder() {
  const std::string path = executablePath();
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

void* loadModuleEntry(const char* fileName, const char* symbol, std::string& problem) {
  const std::string own = executableFolder();
  problem.clear();
  const std::string path = own + "/" + fileName;
  if (own.empty() || access(path.c_str(), F_OK) != 0) {
    problem = std::string(fileName) + " is not beside the program" +
              (own.empty() ? std::string() : " in " + own);
    return nullptr;
  }
  // The libraries learn of what a bundled folder brings for them before they start.
  useBundledFiles(own);
  // Symbols are bound as they are first called: a part imports thousands of the toolkit's.
  void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!module) {
    problem = dlerror();
    return nullptr;
  }
  void* entry = dlsym(module, symbol);
  if (!entry) problem = std::string(fileName) + " has no entry " + symbol;
  return entry;
}

}  // namespace wendro
