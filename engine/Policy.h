// How the editor's engine and the stand-alone runtime differ: a policy the
// engine is given, so that both drive one engine.
#pragma once

namespace wendro {

class Engine;

// Replaces ReportError: the stand-alone runtime reports failures with its own
// table and ends the program.
class FailureReporter {
 public:
  virtual ~FailureReporter() = default;
  // Reports failure [number] of the statement labelled CommandLabel.
  virtual void report(Engine& engine, int number) = 0;
};

struct EnginePolicy {
  // "!reboot", "!down" and "change" are refused with a message (editor) or
  // carried out (stand-alone runtime).
  bool refusesSystemStatements = true;
  // A line that matches no statement shows the invalid-statement message
  // (editor) or is failure 1005 (stand-alone runtime).
  bool invalidStatementFails = false;
  // Assignment and arithmetic are cut before their first ";".
  bool cutsAtSemicolon = false;
  // The variable of an assignment is the last character before "=".
  bool assignmentLetterBeforeEquals = false;
  // Null: the editor's ReportError.
  FailureReporter* reporter = nullptr;

  static EnginePolicy editor() { return {}; }
  static EnginePolicy standalone(FailureReporter* reporter) {
    return {false, true, true, true, reporter};
  }
};

}  // namespace wendro
