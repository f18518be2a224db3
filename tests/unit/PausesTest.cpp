// Pauses before statements: breakpoints on lines of the program file, steps of one statement,
// the variables that changed between pauses, and stops at a pause; and that a run without them
// runs as before.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "unit/EngineFixture.h"

namespace wendro::testing {
namespace {

// What the run looked like at one pause.
struct Seen {
  int line;
  Text changed;
  std::optional<LoopPass> loop;
  size_t boxes;              // the message boxes shown before the pause
  std::uint64_t statements;  // statementsExecuted at the pause
  RunPhase phase;
};

// Answers each pause from a script (Continue once it is used up) and keeps what it saw.
class PausingFrontend : public CapturingFrontend {
 public:
  PauseAnswer paused(const PauseNote& note) override {
    seen.push_back({note.sourceLine, note.changed, note.loop, dialogs->boxes.size(),
                    engine->statementsExecuted(), engine->phase()});
    if (atPause) atPause(note);
    if (answers.empty()) return PauseAnswer::Continue;
    const PauseAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void refreshStatus() override { ++refreshes; }

  FakeDialogs* dialogs = nullptr;
  std::deque<PauseAnswer> answers;
  std::function<void(const PauseNote&)> atPause;
  std::vector<Seen> seen;
  int refreshes = 0;
};

class PausesTest : public ::testing::Test {
 protected:
  PausesTest() {
    frontend.engine = &engine;
    frontend.dialogs = &fake.dialogs;
  }

  void run(const Text& program, std::vector<int> breakpoints,
           std::deque<PauseAnswer> answers = {}) {
    engine.setBreakpoints(std::move(breakpoints));
    frontend.answers = std::move(answers);
    frontend.seen.clear();
    engine.StartRun(program);
  }

  std::vector<int> lines() const {
    std::vector<int> shown;
    for (const Seen& pause : frontend.seen) shown.push_back(pause.line);
    return shown;
  }
  std::vector<Text> changes() const {
    std::vector<Text> shown;
    for (const Seen& pause : frontend.seen) shown.push_back(pause.changed);
    return shown;
  }
  const Text& variable(char16_t letter) const { return frontend.variables[letter - u'a' + 1]; }

  FakeHost fake;
  PausingFrontend frontend;
  Engine engine = makeEngine(fake.host, frontend);
};

constexpr PauseAnswer kStep = PauseAnswer::Step;
constexpr PauseAnswer kStop = PauseAnswer::Stop;

TEST_F(PausesTest, ABreakpointInALoopBodyPausesOncePerPass) {
  run(u"a=5\r\ngo/(i=1,3,1)\r\na+1\r\n/back\r\nmsg($a,t)\r\n", {3});
  EXPECT_EQ(lines(), (std::vector<int>{3, 3, 3}));
  // The first pause has nothing to compare with; then the body and the counter changed.
  EXPECT_EQ(changes(), (std::vector<Text>{u"", u"ai", u"ai"}));
  for (int pass = 1; pass <= 3; ++pass) {
    const std::optional<LoopPass>& loop = frontend.seen[pass - 1].loop;
    ASSERT_TRUE(loop.has_value());
    EXPECT_EQ(loop->variable, u'i');
    EXPECT_EQ(loop->counter, pass);
    EXPECT_EQ(loop->pass, pass);
    EXPECT_EQ(loop->passes, 3);
    EXPECT_EQ(frontend.seen[pass - 1].phase, RunPhase::Paused);
  }
  EXPECT_EQ(fake.dialogs.texts(), (std::vector<Text>{u" 8"}));
}

TEST_F(PausesTest, TheLoopOfAPauseCountsItsPasses) {
  run(u"go/(k=10,1,-3)\r\nbell\r\n/back\r\n", {2});
  ASSERT_EQ(frontend.seen.size(), 4u);
  const LoopPass last = *frontend.seen.back().loop;
  EXPECT_EQ(last.variable, u'k');
  EXPECT_EQ(last.counter, 1);
  EXPECT_EQ(last.pass, 4);
  EXPECT_EQ(last.passes, 4);
  // Outside a body no loop is told.
  run(u"bell\r\n", {1});
  ASSERT_EQ(frontend.seen.size(), 1u);
  EXPECT_FALSE(frontend.seen[0].loop.has_value());
}

TEST_F(PausesTest, AStepRunsExactlyOneStatement) {
  run(u"a=1\r\nmsg(x,t)\r\nb=2\r\nc=3\r\n", {1}, {kStep, kStep, kStep});
  EXPECT_EQ(lines(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(changes(), (std::vector<Text>{u"", u"a", u"", u"b"}));
  // The box of the statement stepped over is shown before the next pause.
  const std::vector<size_t> boxes = {frontend.seen[0].boxes, frontend.seen[1].boxes,
                                     frontend.seen[2].boxes, frontend.seen[3].boxes};
  EXPECT_EQ(boxes, (std::vector<size_t>{0, 0, 1, 1}));
  for (size_t i = 1; i < frontend.seen.size(); ++i) {
    EXPECT_EQ(frontend.seen[i].statements, frontend.seen[i - 1].statements + 1) << i;
  }
  EXPECT_EQ(variable(u'c'), Text(u"3"));
}

TEST_F(PausesTest, StepsGoThroughTheLoopPassByPass) {
  // The body is collected, not run, as it is read: the steps go from go/ to /back and then
  // through the body of each pass.
  run(u"go/(i=1,2,1)\r\nj=$i\r\n/back\r\nbell\r\n", {1}, {kStep, kStep, kStep, kStep, kStep});
  EXPECT_EQ(lines(), (std::vector<int>{1, 3, 2, 2, 4}));
  EXPECT_EQ(changes(), (std::vector<Text>{u"", u"", u"i", u"ij", u"j"}));
}

TEST_F(PausesTest, TheChangedLettersAreThoseTheStatementChanged) {
  // Same text is no change, and an emptied variable is one.
  run(u"a=1\r\nb=2\r\na=1\r\nerase\r\nbell\r\n", {1}, {kStep, kStep, kStep, kStep});
  EXPECT_EQ(changes(), (std::vector<Text>{u"", u"a", u"b", u"", u"ab"}));
}

TEST_F(PausesTest, StopAtAPauseEndsTheRunBeforeTheStatement) {
  run(u"a=1\r\nb=2\r\nc=3\r\n", {2}, {kStop});
  EXPECT_EQ(lines(), (std::vector<int>{2}));
  EXPECT_EQ(variable(u'a'), Text(u"1"));
  EXPECT_EQ(variable(u'b'), Text());
  EXPECT_EQ(variable(u'c'), Text());
  EXPECT_EQ(engine.lastOutcome(), RunOutcome::Ended);
  EXPECT_EQ(engine.phase(), RunPhase::Idle);
  EXPECT_EQ(engine.state().StopFlag, kFalse);
  const std::vector<RunPhase> phases = {RunPhase::Preprocessing, RunPhase::Running,
                                        RunPhase::Paused,        RunPhase::Running,
                                        RunPhase::Ending,        RunPhase::Idle};
  EXPECT_EQ(frontend.phases, phases);
  // In a loop the stop ends the loop and the run; the next run starts afresh.
  frontend.phases.clear();
  run(u"go/(i=1,5,1)\r\nmsg($i,t)\r\n/back\r\nbell\r\n", {2}, {PauseAnswer::Continue, kStop});
  EXPECT_EQ(fake.dialogs.texts(), (std::vector<Text>{u"1"}));
  EXPECT_EQ(engine.state().LoopVar, 0);
  run(u"a=1\r\nb=2\r\n", {2});
  EXPECT_EQ(changes(), (std::vector<Text>{u""}));
}

TEST_F(PausesTest, AStopRequestDuringAPauseEndsTheRun) {
  // Esc on the stage, or RUN chosen again, while the run waits at the pause.
  frontend.atPause = [this](const PauseNote&) { engine.StartRun(u"ignored"); };
  run(u"a=1\r\nb=2\r\n", {1});
  EXPECT_EQ(lines(), (std::vector<int>{1}));
  EXPECT_EQ(variable(u'a'), Text());
  frontend.atPause = [this](const PauseNote&) { engine.stageEscapePressed(); };
  run(u"a=1\r\nb=2\r\n", {1}, {kStep});
  EXPECT_EQ(lines(), (std::vector<int>{1}));
  EXPECT_EQ(variable(u'a'), Text());
}

TEST_F(PausesTest, ALineOfSeveralStatementsPausesOnce) {
  run(u"a=1|b=2|/* note */c=3\r\nd=4\r\n", {1, 2});
  EXPECT_EQ(lines(), (std::vector<int>{1, 2}));
  // Steps still stop before each of its statements.
  run(u"a=1|b=2\r\n", {1}, {kStep, kStep});
  EXPECT_EQ(lines(), (std::vector<int>{1, 1}));
  EXPECT_EQ(changes(), (std::vector<Text>{u"", u"a"}));
  // In a loop body: once a pass.
  run(u"go/(i=1,2,1)\r\na+1|b+1\r\n/back\r\n", {2});
  EXPECT_EQ(lines(), (std::vector<int>{2, 2}));
}

TEST_F(PausesTest, ASubroutineBodyLinePausesForEachCall) {
  run(u"sub_f{\r\n  a+1\r\n}\r\n%:f:%\r\nb=$a\r\n%:f:%\r\n", {2, 5});
  EXPECT_EQ(lines(), (std::vector<int>{2, 5, 2}));
  EXPECT_EQ(changes(), (std::vector<Text>{u"", u"a", u"b"}));
}

TEST_F(PausesTest, LinesTheBlockGatesSkipAreNotPausedBefore) {
  const Text program = u"if/(1=2)\r\na=1\r\n/elseall\r\nb=2\r\n/endif\r\nc=3\r\n";
  run(program, {2, 4});
  EXPECT_EQ(lines(), (std::vector<int>{4}));
  run(program, {1}, {kStep, kStep, kStep, kStep});
  EXPECT_EQ(lines(), (std::vector<int>{1, 3, 4, 5, 6}));
}

TEST_F(PausesTest, TheBackLinePausesOnceBeforeTheLoopRuns) {
  run(u"go/(i=1,3,1)\r\nbell\r\n/back\r\n", {3});
  EXPECT_EQ(lines(), (std::vector<int>{3}));
  EXPECT_FALSE(frontend.seen[0].loop.has_value());
}

TEST_F(PausesTest, BreakpointsChangedAtAPauseTakeEffectAtOnce) {
  frontend.atPause = [this](const PauseNote& note) {
    if (note.sourceLine == 1) engine.setBreakpoints({4});
  };
  run(u"a=1\r\nb=2\r\nc=3\r\nd=4\r\ne=5\r\n", {1});
  EXPECT_EQ(lines(), (std::vector<int>{1, 4}));
  EXPECT_EQ(changes(), (std::vector<Text>{u"", u"abc"}));
  // All cleared: the rest runs without a pause, its loop replayed again.
  frontend.atPause = [this](const PauseNote&) { engine.setBreakpoints({}); };
  run(u"a=1\r\ngo/(i=1,100,1)\r\na+1\r\n/back\r\n", {1});
  EXPECT_EQ(lines(), (std::vector<int>{1}));
  EXPECT_EQ(frontend.variables[1], Text(u" 101"));
}

TEST_F(PausesTest, AStoreRunWithoutASourceMapNeverPauses) {
  engine.setBreakpoints({1, 2, 3});
  engine.RunStore(u"\ra=1\rb=2\r");
  EXPECT_TRUE(frontend.seen.empty());
  EXPECT_EQ(frontend.variables[2], Text(u"2"));
}

// The same program with and without breakpoints (answered by going on) shows, requests and
// leaves the same, with the same statements and the same refreshes of the status window.
TEST_F(PausesTest, ARunThatGoesOnFromEveryPauseRunsAsWithout) {
  const Text program =
      u"sub_s{\r\nmsg(in $a,t)\r\n}\r\na=3\r\ngo/(i=1,40,1)\r\na+$i\r\nif/($a>50)\r\nb+1\r\n"
      u"/elseall\r\nc=$i|d+2\r\n/endif\r\n/back\r\n%:s:%\r\ngo/(j=5,1,-1)\r\ne*2\r\n/back\r\n"
      u"msg($a $b $c $d $e,t)\r\n";
  struct Result {
    std::vector<Text> boxes;
    std::uint64_t statements;
    int refreshes;
    std::array<Text, kVariableCount + 1> variables;
  };
  auto runWith = [&](std::vector<int> breakpoints, bool status) {
    fake.dialogs.boxes.clear();
    frontend.refreshes = 0;
    engine.setRunOptions({.statusWindow = status});
    const std::uint64_t before = engine.statementsExecuted();
    run(program, std::move(breakpoints));
    return Result{fake.dialogs.texts(), engine.statementsExecuted() - before, frontend.refreshes,
                  frontend.variables};
  };
  for (const bool status : {false, true}) {
    const Result plain = runWith({}, status);
    EXPECT_TRUE(frontend.seen.empty());
    const Result paused = runWith({2, 6, 10, 15, 17}, status);
    EXPECT_FALSE(frontend.seen.empty());
    EXPECT_EQ(paused.boxes, plain.boxes);
    EXPECT_EQ(paused.statements, plain.statements);
    EXPECT_EQ(paused.refreshes, plain.refreshes);
    EXPECT_EQ(paused.variables, plain.variables);
  }
  EXPECT_EQ(fake.dialogs.texts().back(), Text(u" 823  31 9  18  0"));
}

}  // namespace
}  // namespace wendro::testing
