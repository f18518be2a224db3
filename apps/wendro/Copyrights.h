// The copyright files of what a bundle copies from the system's packages.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace wendro {

// Copies the copyright file of each Debian package that installed one of [files] into
// [folder] as a file named after the package; gives the packages. What cannot be told
// (a file no package installed, a package without a copyright file) is added to [warnings].
std::set<std::string> copyCopyrights(const std::vector<std::string>& files,
                                     const std::string& folder, std::vector<std::string>& warnings);

}  // namespace wendro
