// The stand-alone runtime's differences from the editor's engine, with the failure reporter
// of a test's choosing, for tests of the engine's policy.
#pragma once

#include "engine/Policy.h"

namespace wendro::testing {

inline EnginePolicy runtimeDifferences(ErrorReporter& reporter = editorReporter()) {
  return {
      .refusesSystemStatements = false,
      .invalidStatementFails = true,
      .cutsAtSemicolon = true,
      .assignmentLetterBeforeEquals = true,
      .reporter = &reporter,
  };
}

}  // namespace wendro::testing
