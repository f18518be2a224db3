// The stand-alone runtime's start-up: the encoded program that bears the runtime's own name,
// decoded and run.
#pragma once

#include "host/FileSystem.h"
#include "host/Host.h"
#include "standalone/Decoder.h"

namespace wendro {

// A built program's encoded file as the runtime reads it.
struct BuiltProgramReading {
  enum class Outcome { Read, Missing, Damaged };
  Outcome outcome = Outcome::Missing;
  Text program;  // decoded, when read
};

// Reads the encoded file [path] line by line (CR LF or a lone CR ends a line) and decodes the
// lines joined with CR LF. Missing when it cannot be opened or read, a pipe or a device among
// them; damaged when it is longer than [maximumLength] characters and its line end, which no
// build writes (reading stops there), when it holds no line at all, or when it does not
// decode.
BuiltProgramReading readBuiltProgram(FileSystem& files, const Text& path,
                                     size_t maximumLength = kMaximumEncodedLength);

// Makes the runtime's folder the current folder, reads NAME.rdf beside the runtime (NAME being
// the runtime's file name without its extension), decodes it and runs it under the runtime's
// policy, with %m the process's command line. Returns the exit status: 0 after the program's
// end, 1 when a failure ended it or the encoded program is missing or damaged (each with its
// message). A failure that
// the runtime's report takes ends the process itself.
int RunBuiltProgram(Host& host);

}  // namespace wendro
