// Run control: StartRun, EndRun, the stop requests and the reports of
// failures that no handler took.
#include <gtest/gtest.h>

#include "engine/Messages.h"
#include "unit/BuiltProgram.h"
#include "unit/EngineFixture.h"

namespace wendro::testing {
namespace {

class RunControlTest : public EngineTest {};

TEST_F(RunControlTest, EmptyProgramRunsTwoEmptyLines) {
  run(u"");
  EXPECT_EQ(state().LineCount, 2);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(fake.files.writes, 3);
  EXPECT_EQ(fake.files.reads, 3);
  EXPECT_EQ(fake.files.store(), u"\r\r\n");
  EXPECT_FALSE(engine.running());
  EXPECT_EQ(frontend.phases, (std::vector<RunPhase>{RunPhase::Preprocessing, RunPhase::Running,
                                                    RunPhase::Ending, RunPhase::Idle}));
}

TEST_F(RunControlTest, FirstStatementIsLineTwo) {
  run(u"/back\r\n", 0);
  EXPECT_EQ(messages(), (std::vector<Text>{u" 2" + Text(message::kNoGo)}));
}

TEST_F(RunControlTest, EndRunClearsTheRunStateInOrder) {
  run(u"a=5\r\ngo/(i=1,3,1)\r\nif/(x=y)\r\n");
  for (int slot = 1; slot <= kVariableCount; ++slot) EXPECT_TRUE(state().Variables[slot].empty());
  EXPECT_EQ(state().IfState, 0);
  EXPECT_FALSE(state().loopOpen());
  EXPECT_EQ(state().StopFlag, kFalse);
  EXPECT_EQ(fake.windows.calls,
            (std::vector<std::string>{"destroy 2", "destroy 3", "destroy 1", "clear slots"}));
  EXPECT_EQ(fake.sound.requests, (std::vector<Text>{u"mci CLOSE BGM", u"wave 5"}));
}

TEST_F(RunControlTest, EndMessageAndEditorStateFollowTheOptions) {
  engine.setRunOptions({.minimiseWhileRunning = true, .endMessage = true});
  frontend.setEditorState(WindowState::Maximised);
  run(u"bell\r\n");
  ASSERT_EQ(fake.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fake.dialogs.boxes[0].text, message::kEndOfRun);
  EXPECT_EQ(fake.dialogs.boxes[0].title, message::kRunTitle);
  EXPECT_EQ(frontend.editorState(), WindowState::Maximised);
}

TEST_F(RunControlTest, PreprocessorFailureEndsTheRunWithoutTouchingTheEditor) {
  engine.setRunOptions({.minimiseWhileRunning = true, .endMessage = true});
  run(u"/* open\r\n");
  EXPECT_EQ(messages(),
            (std::vector<Text>{Text(message::kCommentEndMissing), Text(message::kEndOfRun)}));
  EXPECT_EQ(frontend.editorState(), WindowState::Normal);
}

TEST_F(RunControlTest, OutcomeSaysWhetherAFailureStoppedTheRun) {
  const struct {
    const char16_t* program;
    int mode;
    RunOutcome outcome;
  } cases[] = {
      {u"bell\r\n", 2, RunOutcome::Ended},
      {u"/end\r\nbell\r\n", 2, RunOutcome::Ended},
      // A failure that is shown and passed over, or ignored, stops nothing.
      {u"chdir(x\r\nbell\r\n", 0, RunOutcome::Ended},
      {u"chdir(x\r\nhello\r\n", 1, RunOutcome::Ended},
      // A handler's failure, an invalid statement and a failure outside a handler stop the run
      // in mode 2; the failure outside a handler also in mode 0.
      {u"chdir(x\r\n", 2, RunOutcome::FailureStopped},
      {u"hello\r\n", 2, RunOutcome::FailureStopped},
      {u"go/(i=1,2,1)\r\nchdir(x\r\n/back\r\n", 2, RunOutcome::FailureStopped},
      // Refused before it started.
      {u"/* open\r\n", 2, RunOutcome::NotStarted},
      {u"%:nothing:%\r\n", 0, RunOutcome::NotStarted},
  };
  for (const auto& c : cases) {
    run(c.program, c.mode);
    EXPECT_EQ(engine.lastOutcome(), c.outcome) << toUtf8(c.program) << " mode " << c.mode;
  }
}

TEST_F(RunControlTest, UnexpectedFailureOutsideAHandlerStopsInModeZero) {
  state().CommandLineText = u"%m";
  run(u"msg(%m,t)\r\nbell\r\n", 0);
  EXPECT_EQ(engine.lastOutcome(), RunOutcome::FailureStopped);
  EXPECT_TRUE(fake.sound.requests.size() == 2u);  // no bell: only EndRun's requests
}

TEST_F(RunControlTest, UnusableStoreIsNotStarted) {
  fake.files.storeWritable = false;
  run(u"bell\r\n");
  EXPECT_EQ(engine.lastOutcome(), RunOutcome::NotStarted);
}

TEST_F(RunControlTest, EveryUseOfTheStoreIsHeldAndNoBoxWaitsWhileItIs) {
  const struct {
    const char16_t* program;
    int locks;  // one for each write and the read that takes it back
  } cases[] = {
      {u"## N 5\r\nmsg(N,t)\r\n", 3},
      // The preprocessor's message comes after the store is given up.
      {u"%:missing:%\r\n", 1},
      {u"/* open\r\n", 0},
  };
  for (const auto& c : cases) {
    fake.files.locksTaken = 0;
    run(c.program);
    EXPECT_EQ(fake.files.locksTaken, c.locks) << toUtf8(c.program);
  }
  EXPECT_EQ(fake.files.storeUsesUnlocked, 0);
  EXPECT_EQ(fake.files.locksHeld, 0);
  EXPECT_EQ(fake.dialogs.boxesWhileLocked, 0);
  EXPECT_EQ(messages().size(), 3u);
}

TEST_F(RunControlTest, AStoreThatCannotBeWrittenIsReportedOnceItIsGivenUp) {
  fake.files.storeWritable = false;
  run(u"bell\r\n");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(fake.dialogs.boxesWhileLocked, 0);
  EXPECT_EQ(fake.files.locksHeld, 0);
}

TEST_F(RunControlTest, EndStopsAfterItsLine) {
  run(u"msg(one,t)\r\n/end\r\nmsg(two,t)\r\n");
  EXPECT_EQ(messages(), (std::vector<Text>{u"one"}));
}

TEST_F(RunControlTest, BreakpointStopsOnYesOnly) {
  fake.dialogs.answers = {Answer::No, Answer::Yes};
  run(u"/bp\r\nmsg(one,t)\r\n/bp\r\nmsg(two,t)\r\n");
  ASSERT_EQ(fake.dialogs.boxes.size(), 3u);
  EXPECT_EQ(fake.dialogs.boxes[0].text, message::kBreakpointQuestion);
  EXPECT_EQ(fake.dialogs.boxes[0].title, message::kBreakpointTitle);
  EXPECT_EQ(fake.dialogs.boxes[0].buttons, Buttons::YesNo);
  EXPECT_EQ(fake.dialogs.boxes[1].text, u"one");
}

TEST_F(RunControlTest, EscapeDuringAYieldStopsAfterTheStatement) {
  // The run's first yield is before preprocessing; Esc pressed at the
  // second, inside timer, ends the run after that line.
  fake.windows.atYield = {[](HostEvents&) {},
                          [](HostEvents& events) { events.stageEscapePressed(); }};
  run(u"msg(one,t)\r\ntimer(1)\r\nmsg(two,t)\r\n");
  EXPECT_EQ(messages(), (std::vector<Text>{u"one"}));
  EXPECT_EQ(fake.clock.sleeps, (std::vector<int>{10}));
  EXPECT_EQ(state().StopFlag, kFalse);
  EXPECT_EQ(engine.lastOutcome(), RunOutcome::Ended);
}

TEST_F(RunControlTest, RestartStartsANewCopyMinimisedAndEndsAtOnce) {
  run(u"/restart\r\n");
  EXPECT_EQ(fake.processes.started, (std::vector<Text>{u"/opt/wendro/wendro"}));
  EXPECT_EQ(fake.processes.startWindows, (std::vector<StartWindow>{StartWindow::Minimised}));
  EXPECT_EQ(fake.processes.exited, (std::vector<int>{0}));
}

TEST_F(RunControlTest, RunChosenDuringARunOnlyAsksItToStop) {
  // RUN is chosen while the first box is open.
  int writesBefore = -1;
  fake.dialogs.whileOpen = [&] {
    fake.dialogs.whileOpen = nullptr;
    writesBefore = fake.files.writes;
    engine.StartRun(u"msg(z,t)\r\n");
    EXPECT_EQ(state().StopFlag, kTrue);
    EXPECT_EQ(fake.files.writes, writesBefore);
  };
  engine.StartRun(u"msg(x,t)\r\nmsg(y,t)\r\n");
  EXPECT_EQ(messages(), (std::vector<Text>{u"x"}));
  EXPECT_EQ(fake.files.writes, 3);
  EXPECT_EQ(writesBefore, 3);
  EXPECT_EQ(state().StopFlag, kFalse);
}

// What a program could see of the run at a yield or a box: where, running(), the phase.
struct Seen {
  const char* where;
  bool running;
  RunPhase phase;
};
Engine* g_watched = nullptr;
std::vector<Seen> g_seen;

void look(const char* where) {
  g_seen.push_back({where, g_watched->running(), g_watched->phase()});
}

// A run is in progress from its first yield until EndRun step 4: the driver is told each phase
// as the run enters it, and running() says the same at every point a program can look from.
TEST_F(RunControlTest, RunningFromTheFirstYieldToEndRunStepFour) {
  g_watched = &engine;
  g_seen.clear();
  fake.windows.atYield = {[](HostEvents&) { look("first yield"); },
                          [](HostEvents&) { look("timer"); }};
  fake.dialogs.whileOpen = [this] { look(fake.dialogs.boxes.back().text == u"x" ? "msg" : "end"); };
  engine.setRunOptions({.endMessage = true});
  EXPECT_FALSE(engine.running());
  EXPECT_EQ(engine.phase(), RunPhase::Idle);
  run(u"msg(x,t)\r\ntimer(1)\r\n");
  const Seen expected[] = {{"first yield", true, RunPhase::Preprocessing},
                           {"msg", true, RunPhase::Running},
                           {"timer", true, RunPhase::Running},
                           {"end", false, RunPhase::Idle}};
  ASSERT_EQ(g_seen.size(), std::size(expected));
  for (size_t i = 0; i < g_seen.size(); ++i) {
    EXPECT_STREQ(g_seen[i].where, expected[i].where);
    EXPECT_EQ(g_seen[i].running, expected[i].running) << g_seen[i].where;
    EXPECT_EQ(g_seen[i].phase, expected[i].phase) << g_seen[i].where;
  }
  EXPECT_FALSE(engine.running());
  EXPECT_EQ(frontend.phases, (std::vector<RunPhase>{RunPhase::Preprocessing, RunPhase::Running,
                                                    RunPhase::Ending, RunPhase::Idle}));
  // A preprocessor's message ends the run without its lines.
  frontend.phases.clear();
  run(u"/* open\r\n");
  EXPECT_EQ(frontend.phases,
            (std::vector<RunPhase>{RunPhase::Preprocessing, RunPhase::Ending, RunPhase::Idle}));
  g_watched = nullptr;
}

TEST(RunPhase, EveryPhaseButIdleIsARunInProgress) {
  const struct {
    RunPhase phase;
    bool inProgress;
  } cases[] = {{RunPhase::Idle, false},
               {RunPhase::Preprocessing, true},
               {RunPhase::Running, true},
               {RunPhase::Paused, true},
               {RunPhase::Ending, true}};
  static_assert(std::size(cases) == kRunPhaseCount);
  for (const auto& c : cases) EXPECT_EQ(inProgress(c.phase), c.inProgress);
}

TEST_F(RunControlTest, ReportErrorLayoutsAndModes) {
  // A failure with a message of the table, and one without (the fallback).
  run(u"random(5,1)\r\nmsg(after,t)\r\n", 0);
  EXPECT_EQ(messages(),
            (std::vector<Text>{u"random(5,1)\r\rrandom命令 ： \r\r最小値が最大値を上回っています",
                               u"after"}));
  fake.dialogs.boxes.clear();
  run(u"readfile(a,1,nowhere.txt)\r\nmsg(after,t)\r\n", 2);
  EXPECT_EQ(messages(),
            (std::vector<Text>{
                u"readfile(a,1,nowhere.txt)\r\rReadfile命令 ： \r\r指定のﾌｧｲﾙが見つかりません"}));
  fake.dialogs.boxes.clear();
  run(u"random(5,1)\r\nmsg(after,t)\r\n", 1);
  EXPECT_EQ(messages(), (std::vector<Text>{u"after"}));
}

TEST_F(RunControlTest, LineLevelReportStopsOnUnexpectedFailures) {
  // %r outside the range fails outside any handler.
  fake.clock.randoms = {0.99999994f};
  run(u"msg(%r,t)\r\nmsg(after,t)\r\n", 0);
  EXPECT_EQ(messages(), (std::vector<Text>{u" 2 行目：予想外ｴﾗｰ No. 6 番号を作者にご報告下さい"}));
  EXPECT_EQ(fake.dialogs.boxes[0].title, message::kRunTitle);
  fake.dialogs.boxes.clear();
  run(u"screen(1\r\nmsg(after,t)\r\n", 0);
  EXPECT_EQ(messages(), (std::vector<Text>{u" 2" + Text(message::kLineParameter), u"after"}));
  EXPECT_EQ(fake.dialogs.boxes[0].title, message::kEditorTitle);
  fake.dialogs.boxes.clear();
  run(u"screen(1\r\nmsg(after,t)\r\n", 2);
  EXPECT_EQ(messages(), (std::vector<Text>{u" 2" + Text(message::kLineParameter)}));
}

TEST_F(RunControlTest, TooManyLinesDoNotStart) {
  Text program;
  for (int i = 0; i < 32767; ++i) program += u"bell\r\n";
  run(program);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], message::kTooManyLines);
  EXPECT_TRUE(fake.sound.requests.size() == 2u);  // only EndRun's requests
}

// The store holds an empty first line and an empty last one around the
// program's lines: 32,765 statements make a store of 32,767 lines, the most
// that LineCount holds.
TEST_F(RunControlTest, StoreOf32767LinesRunsAndOneMoreDoesNot) {
  for (const int statements : {32765, 32766}) {
    fake.sound.requests.clear();
    fake.dialogs.boxes.clear();
    Text program;
    for (int i = 0; i < statements; ++i) program += u"bell\r\n";
    run(program);
    const bool runs = statements == 32765;
    // The beeps, then EndRun's two requests.
    EXPECT_EQ(fake.sound.requests.size(), (runs ? 32765u : 0u) + 2u) << statements;
    EXPECT_EQ(messages(),
              runs ? std::vector<Text>{} : std::vector<Text>{Text(message::kTooManyLines)})
        << statements;
    if (runs) {
      EXPECT_EQ(state().LineCount, 32767);
    }
  }
}

TEST_F(RunControlTest, UnwritableStoreEndsTheRun) {
  fake.files.storeWritable = false;
  run(u"bell\r\n");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find(message::kStoreNotWritten), Text::npos);
  EXPECT_FALSE(engine.running());
  EXPECT_EQ(frontend.phases.back(), RunPhase::Idle);
}

TEST_F(RunControlTest, StandaloneRunsSystemStatementsAndFailsInvalidLines) {
  struct Recorder : ErrorReporter {
    void report(Engine&, int number) override { numbers.push_back(number); }
    std::vector<int> numbers;
  } recorder;
  Engine runtime = makeEngine(fake.host, frontend, runtimePolicy(recorder));
  runtime.RunStore(builtProgram(u"!reboot\r\n!down\r\nnothing here\r\n"));
  EXPECT_EQ(fake.processes.power, (std::vector<int>{67, 1}));
  EXPECT_EQ(recorder.numbers, (std::vector<int>{1005}));
}

}  // namespace
}  // namespace wendro::testing
