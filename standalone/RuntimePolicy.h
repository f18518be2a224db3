// The stand-alone runtime's engine policy: lines recognised by their keyword codes, the
// runtime's failure report, and its other differences from the editor's engine.
#pragma once

#include "engine/Policy.h"

namespace wendro {

// The runtime's recognition: the keyword code at the start of a line gives its statement or
// its block or loop marker; a line without one is searched for the five operators only, in
// the order of the command table, and else matches no statement.
LineRecognition codeAtLineStart();

// The runtime's report of a failed statement: its own table of messages (the program's name
// and the number for any other), the clean-up, the closing message, then the end of the
// program with status 1.
ErrorReporter& runtimeReporter();

// "!reboot", "!down" and "change" carried out, 1005 for a line that matches no statement, the
// ";" cut and the letter before "=", over the runtime's recognition; failures reported by
// [reporter].
EnginePolicy runtimePolicy(ErrorReporter& reporter = runtimeReporter());

}  // namespace wendro
