// Whether the runtime file that a build copies is a complete program.
#pragma once

#include "host/FileSystem.h"

namespace wendro {

// The bytes of the file's start that isCompleteExecutable reads: its header and, where
// they stand within it, the table of what it loads.
inline constexpr size_t kExecutableStart = 4096;

// True when [start] is that of a complete executable of this platform (ELF): its header,
// an executable or a position-independent one, with something to load, and long enough
// for every part that its header and its table of loaded segments name. An empty or
// half-copied runtime file is not one.
bool isCompleteExecutable(const FileStart& start);

// The same for the file [path]; false for a file that cannot be read or is not a regular
// file.
bool isCompleteExecutable(FileSystem& files, const Text& path);

}  // namespace wendro
