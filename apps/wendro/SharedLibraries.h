// The shared libraries that objects need, as the dynamic loader finds them on this machine.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wendro {

// Every library that [objects] need, directly or through others, by its soname, with the file
// the loader finds for it; less the base libraries that every Debian system has and that must
// be the machine's own (the C library with its loader, the C++ and GCC runtime libraries).
// Null, with [problem] set, when a library is not found or the loader cannot be asked.
std::optional<std::map<std::string, std::string>> neededLibraries(
    const std::vector<std::string>& objects, std::string& problem);

// Turns the RUNPATH of the ELF library [path] into an RPATH, which the loader also searches,
// after the library's own, for what the libraries it loads need: so a library that names a
// folder of its own machine still finds the rest of its closure where the program's parts
// look. False when the file cannot be read or written; a file without a RUNPATH is left as
// it is.
bool runPathToRPath(const std::string& path);

}  // namespace wendro
