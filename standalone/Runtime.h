// The stand-alone runtime's start-up: the encoded program that bears the runtime's own name,
// decoded and run.
#pragma once

#include "host/Host.h"

namespace wendro {

// Makes the runtime's folder the current folder, reads NAME.rdf beside the runtime (NAME being
// the runtime's file name without its extension), decodes it and runs it under the runtime's
// policy, with %m the process's command line. Returns the exit status: 0 after the program's
// end, 1 when a failure ended it or the encoded program is missing or damaged. A failure that
// the runtime's report takes ends the process itself.
int RunBuiltProgram(Host& host);

}  // namespace wendro
