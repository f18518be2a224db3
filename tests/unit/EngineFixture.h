// An engine over the recording fake host, for tests that run programs.
#pragma once

#include <gtest/gtest.h>

#include "commands/Commands.h"
#include "engine/Engine.h"
#include "fake/FakeHost.h"

namespace wendro::testing {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { installAllCommands(engine); }

  // Runs [program] (lines separated by CR LF) in error mode [mode].
  void run(const Text& program, int mode = 2) {
    engine.state().ErrorMode = static_cast<std::int16_t>(mode);
    engine.StartRun(program);
  }

  // The texts of the message boxes shown so far.
  std::vector<Text> messages() const {
    std::vector<Text> texts;
    for (const Box& box : fake.dialogs.boxes) texts.push_back(box.text);
    return texts;
  }

  RunState& state() { return engine.state(); }

  FakeHost fake;
  PlainFrontend frontend;
  Engine engine{fake.host, frontend};
};

}  // namespace wendro::testing
