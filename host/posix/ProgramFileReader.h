// Reading a program file named on a command line.
#pragma once

#include <optional>
#include <string>

#include "core/Text.h"
#include "host/ProgramFile.h"

namespace wendro {

// The program text (host/ProgramFile.h: CP932, or UTF-8 by its rule) of the file [path]. Only a
// regular file is read, so that a pipe or a device neither blocks nor reads without end, and only
// up to the largest program file. Nothing, with [problem] set, when it cannot be read.
std::optional<Text> readProgramFile(const std::string& path, std::string& problem);

}  // namespace wendro
