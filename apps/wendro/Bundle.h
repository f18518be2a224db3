// wendro build --bundle: a built folder that brings the libraries of its parts and the files
// they read, so that it runs on a Debian system that has none of their packages.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace wendro {

struct BundleReport {
  // The files put into the folder, relative to it.
  std::vector<std::string> copied;
  // The Debian packages they come from, whose copyright files are among them.
  std::set<std::string> packages;
  // What the bundle may lack: copyright files that could not be told.
  std::vector<std::string> warnings;
};

// Copies into the built folder [folder] what the parts beside [builderFolder] need: the
// libraries they load (lib/), the toolkit's platform and picture plug-ins with a qt.conf that
// names them and its Japanese translation, the Japanese font with a fontconfig file, the
// soundfont, and the copyright files of the packages all of it comes from (copyright/). False,
// with [problem] set, when something is missing from this machine or cannot be written.
bool bundleFolder(const std::string& builderFolder, const std::string& folder, BundleReport& report,
                  std::string& problem);

}  // namespace wendro
