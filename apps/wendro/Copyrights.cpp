// The copyright files of the packages that files of a bundle come from.
#include "apps/wendro/Copyrights.h"

#include <filesystem>
#include <map>
#include <sstream>

#include "host/posix/ProgramOutput.h"

namespace wendro {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDpkgQuery = "/usr/bin/dpkg-query";

// The package of each file that the package database knows. Files are asked for by their real
// path, under which the packages list them whatever links lead to them, and, for a file in
// /usr/lib, also under /lib, where packages made before /usr was merged list theirs.
std::map<std::string, std::string> owners(const std::vector<std::string>& files) {
  std::vector<std::string> arguments = {"dpkg-query", "--search"};
  std::map<std::string, std::string> asked;
  for (const std::string& file : files) {
    std::error_code error;
    const std::string real = fs::canonical(file, error).string();
    if (error) continue;
    std::vector<std::string> names = {real};
    if (real.rfind("/usr/lib/", 0) == 0) names.push_back(real.substr(4));
    for (const std::string& name : names) {
      asked[name] = file;
      arguments.push_back(name);
    }
  }
  std::map<std::string, std::string> owner;
  int status = 0;
  const auto listing = programOutput(kDpkgQuery, arguments, status);
  if (!listing) return owner;
  // Lines "PACKAGE[:ARCH][, PACKAGE...]: PATH"; diversions are told in lines of their own.
  std::istringstream lines(*listing);
  for (std::string line; std::getline(lines, line);) {
    const size_t colon = line.find(": /");
    if (colon == std::string::npos || line.rfind("diversion ", 0) == 0) continue;
    const auto file = asked.find(line.substr(colon + 2));
    if (file == asked.end()) continue;
    std::string package = line.substr(0, line.find_first_of(",:"));
    owner[file->second] = package;
  }
  return owner;
}

}  // namespace

std::set<std::string> copyCopyrights(const std::vector<std::string>& files,
                                     const std::string& folder,
                                     std::vector<std::string>& warnings) {
  const std::map<std::string, std::string> owner = owners(files);
  std::set<std::string> packages;
  for (const std::string& file : files) {
    const auto found = owner.find(file);
    if (found == owner.end()) {
      warnings.push_back("no Debian package says it installed " + file +
                         ": its copyright file is not in the bundle");
      continue;
    }
    packages.insert(found->second);
  }
  std::error_code error;
  fs::create_directories(folder, error);
  for (const std::string& package : packages) {
    const fs::path copyright = fs::path("/usr/share/doc") / package / "copyright";
    fs::copy_file(copyright, fs::path(folder) / package, fs::copy_options::overwrite_existing,
                  error);
    if (error) {
      warnings.push_back("cannot copy " + copyright.string() + ": " + error.message());
    }
  }
  return packages;
}

}  // namespace wendro
