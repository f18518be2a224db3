// Fuzz target: whole programs run by the engine, every statement family
// installed, over the fake host.
#include "engine/Engine.h"

#include <cstdint>

#include "commands/Commands.h"
#include "fake/FakeHost.h"
#include "fuzz/FuzzCheck.h"
#include "host/Cp932.h"

using namespace wendro;

namespace {

// Clicks the three windows in turn at every yield, so every inputwait ends.
class ClickingWindows : public testing::FakeWindows {
 public:
  void yield() override {
    if (events) events->windowClicked(static_cast<WindowId>(1 + m_clicks++ % 3));
  }
  void waitForClick(WindowId) override { yield(); }

 private:
  unsigned m_clicks = 0;
};

// Stops the run after a number of statements and boxes, so that a program
// that counts a long loop stays quick: the status refresh comes before each
// statement.
class BoundedFrontend : public PlainFrontend {
 public:
  static constexpr int kStatements = 4000;

  void refreshStatus() override {
    if (++m_statements > kStatements) engine->state().StopFlag = kTrue;
  }

  Engine* engine = nullptr;

 private:
  int m_statements = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size < 1) return 0;
  testing::FakeHost fake;
  ClickingWindows windows;
  Host host{windows, fake.dialogs, fake.sound, fake.files, fake.processes, fake.clock};
  fake.files.files[u"data.txt"] = u"1,\"a,b\",3\r\nx,y\r\n";
  BoundedFrontend frontend;
  Engine engine = makeEngine(host, frontend);
  frontend.engine = &engine;
  engine.setRunOptions({.statusWindow = true});
  // The first byte chooses the error mode: show or stop. (Ignoring failures
  // would let a long loop of failing lines run without a statement to count.)
  engine.state().ErrorMode = data[0] % 2 == 0 ? 0 : 2;
  engine.state().CommandLineText = u"%c";
  const Text program =
      decodeCp932(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  engine.StartRun(program);
  // Every run ends with the run state empty.
  const RunState& s = engine.state();
  FUZZ_CHECK(s.StopFlag == kFalse && s.IfState == kIfNone && !s.loopOpen());
  for (int slot = 1; slot <= kVariableCount; ++slot) FUZZ_CHECK(s.Variables[slot].empty());
  FUZZ_CHECK(!engine.running());
  return 0;
}
