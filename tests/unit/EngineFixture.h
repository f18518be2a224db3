// An engine over the recording fake host, for tests that run programs.
#pragma once

#include <gtest/gtest.h>

#include "commands/Commands.h"
#include "engine/Engine.h"
#include "fake/FakeHost.h"

namespace wendro::testing {

// Keeps the phases the run went through, and the variables as they were when the run ended,
// before EndRun empties them.
class CapturingFrontend : public PlainFrontend {
 public:
  void phaseChanged(RunPhase phase) override { phases.push_back(phase); }
  void runEnding() override {
    if (!engine) return;
    for (int slot = 1; slot <= kVariableCount; ++slot) {
      variables[slot] = engine->state().Variables[slot].text();
    }
  }
  Engine* engine = nullptr;
  std::vector<RunPhase> phases;
  std::array<Text, kVariableCount + 1> variables;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { frontend.engine = &engine; }

  // Variable [letter] as the last run left it.
  const Text& variable(char16_t letter) const { return frontend.variables[letter - u'a' + 1]; }

  // Runs [program] (lines separated by CR LF) in error mode [mode].
  void run(const Text& program, int mode = 2) {
    engine.state().ErrorMode = static_cast<std::int16_t>(mode);
    engine.StartRun(program);
  }

  // The texts of the message boxes shown so far.
  std::vector<Text> messages() const { return fake.dialogs.texts(); }

  RunState& state() { return engine.state(); }

  FakeHost fake;
  CapturingFrontend frontend;
  Engine engine = makeEngine(fake.host, frontend);
};

}  // namespace wendro::testing
