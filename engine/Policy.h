// How the editor's engine and the stand-alone runtime differ: a policy the engine is given,
// so that both drive one engine.
#pragma once

#include <cstdint>

#include "core/Text.h"
#include "engine/ErrorReporter.h"
#include "engine/Keyword.h"

namespace wendro {

// How a line's statement and block markers are recognised in its expanded, lower-case text.
// Both functions must give the same result when a run of digits, blanks and points stands in a
// line in place of another such run, with a minus sign before each or before neither: prepared
// lines rely on it.
struct LineRecognition {
  // The Keyword value of the line's statement, or -1 for a line that matches none.
  int (*statement)(TextView lowerLine);
  // The block and loop markers of the line.
  std::uint8_t (*markers)(TextView lowerLine);
};

// The editor's: the first keyword of the command table anywhere in the line, the markers
// anywhere in it.
inline LineRecognition firstKeywordAnywhere() { return {&findKeyword, &findMarkers}; }

struct EnginePolicy {
  // "!reboot", "!down" and "change" are refused with a message (editor) or carried out
  // (stand-alone runtime).
  bool refusesSystemStatements = true;
  // A line that matches no statement shows the invalid-statement message (editor) or is
  // failure 1005 (stand-alone runtime).
  bool invalidStatementFails = false;
  // Assignment and arithmetic are cut before their first ";".
  bool cutsAtSemicolon = false;
  // The variable of an assignment is the last character before "=".
  bool assignmentLetterBeforeEquals = false;
  LineRecognition recognition = firstKeywordAnywhere();
  // Where a handler's failure path ends: the editor's ReportError, or the runtime's report.
  ErrorReporter* reporter = &editorReporter();
  // Lines run through what was prepared of them (their fixed form, their conditions and
  // operations) and variables keep the numbers that statements compute. Off, every line is
  // expanded, recognised and handled as text and every variable holds only its text: the
  // differential test runs programs both ways and compares them.
  bool fastPaths = true;
};

}  // namespace wendro
