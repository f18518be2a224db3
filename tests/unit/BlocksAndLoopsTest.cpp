// Conditional blocks and counted loops: the state transitions.
#include <gtest/gtest.h>

#include "engine/Messages.h"
#include "unit/EngineFixture.h"

namespace wendro::testing {
namespace {

// Checks how the engine moves between its IfState values and how go/ and /back repeat a body.
// BlockTest puts one line straight into the engine's state and executes it alone, then tries an
// ordinary msg( line to see whether the new state lets statements run. LoopTest runs complete
// programs and judges them by the message boxes the fake host recorded, in order. The helpers step
// and counts clear those boxes first, so box 0 is the first one of that step or run.
class BlockTest : public EngineTest {
 protected:
  // Runs [line] once with IfState [before]; the state after and whether a
  // following ordinary statement ran.
  std::pair<int, bool> step(int before, const Text& line) {
    fake.dialogs.boxes.clear();
    state().LineTable = {Text(), line, u"msg(ran,t)"};
    state().IfState = static_cast<std::int16_t>(before);
    state().LineNo = 1;
    state().SourceLine = line;
    engine.ExecuteLine();
    const int after = state().IfState;
    state().LineNo = 2;
    state().SourceLine = u"msg(ran,t)";
    // Counted after the tested line, so a missing-if message from that line is not taken for the
    // msg( line having run.
    const size_t shown = fake.dialogs.boxes.size();
    engine.ExecuteLine();
    return {after, fake.dialogs.boxes.size() > shown};
  }
};

// In the table, 0 is outside a block, 1 waits for a branch that holds, 2 runs a branch and 3 skips
// the rest up to /endif. An if/ inside an open block changes nothing, so blocks do not nest.
TEST_F(BlockTest, TransitionsInFull) {
  const struct {
    int before;
    const char16_t* line;
    int after;
    bool missingIfMessage;
  } cases[] = {
      {0, u"if/(a=a)", 2, false},     {0, u"if/(a=b)", 1, false},
      {0, u"/elseif(a=a)", 2, true},  {0, u"/elseif(a=b)", 1, true},
      {0, u"/elseall", 2, true},      {0, u"/endif", 0, true},
      {1, u"if/(a=a)", 1, false},     {1, u"/elseif(a=a)", 2, false},
      {1, u"/elseif(a=b)", 1, false}, {1, u"/elseall", 2, false},
      {1, u"/endif", 0, false},       {2, u"if/(a=b)", 2, false},
      {2, u"/elseif(a=a)", 3, false}, {2, u"/elseall", 3, false},
      {2, u"/endif", 0, false},       {3, u"if/(a=a)", 3, false},
      {3, u"/elseif(a=a)", 3, false}, {3, u"/elseall", 3, false},
      {3, u"/endif", 0, false},
  };
  for (const auto& c : cases) {
    const auto [after, ran] = step(c.before, c.line);
    EXPECT_EQ(after, c.after) << c.before << " " << toUtf8(c.line);
    const bool shownMissing = !fake.dialogs.boxes.empty() &&
                              fake.dialogs.boxes[0].text.find(message::kNoIf) != Text::npos;
    EXPECT_EQ(shownMissing, c.missingIfMessage) << c.before << " " << toUtf8(c.line);
    EXPECT_EQ(ran, after == 0 || after == 2) << c.before << " " << toUtf8(c.line);
  }
}

TEST_F(BlockTest, ConditionsCompareTextsOrLenientNumbers) {
  // An = splits before > does: a>=b compares the texts "a>" and "b", so only a>=a> holds. With <
  // and > the sides are numbers, as 2<10 shows, and abc counts as 0.
  const struct {
    const char16_t* condition;
    bool holds;
  } cases[] = {
      {u"if/(abc=abc)", true}, {u"if/(abc=ABC)", false}, {u"if/( 5=5)", false},
      {u"if/(5>4)", true},     {u"if/(abc>-1)", true},   {u"if/(a>=b)", false},
      {u"if/(a>=a>)", true},   {u"if/(2<10)", true},     {u"if/(10<2)", false},
      {u"if/(x%)=x%))", true}, {u"if/(=)", true},        {u"if/(a=a) rest", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(step(0, c.condition).first, c.holds ? 2 : 1) << toUtf8(c.condition);
  }
}

TEST_F(BlockTest, MissingIfMessageNamesTheStatementAndLine) {
  step(0, u"/elseall");
  EXPECT_EQ(fake.dialogs.boxes[0].text,
            u" 1" + Text(message::kElseallHead) + u"\r\r" + Text(message::kNoIf));
  EXPECT_EQ(fake.dialogs.boxes[0].title, message::kEditorTitle);
}

TEST_F(BlockTest, FailingConditionKeepsTheState) {
  state().ErrorMode = 0;
  // No comparison sign here, and no closing bracket in the /elseif below: neither condition can be
  // evaluated, so the state stays at 0 and at 1.
  EXPECT_EQ(step(0, u"if/(abc)").first, 0);
  EXPECT_EQ(fake.dialogs.boxes[0].text, u"if/(abc)\r\rif/命令 ： \r\rﾊﾟﾗﾒｰﾀが指定されていません");
  EXPECT_EQ(step(1, u"/elseif(a=b").first, 1);
}

class LoopTest : public EngineTest {
 protected:
  // Runs a program whose loop body shows $i; the values shown.
  std::vector<Text> counts(const Text& header) {
    fake.dialogs.boxes.clear();
    run(header + u"\r\nmsg($i,t)\r\n/back\r\n", 0);
    return messages();
  }
};

TEST_F(LoopTest, CountsTheCounterThroughItsValues) {
  // The end value is included, but a step may jump over it: from 1 by 2, the next value 5 is past
  // 4, so the passes are 1 and 3.
  EXPECT_EQ(counts(u"go/(i=1,3,1)"), (std::vector<Text>{u"1", u"2", u"3"}));
  EXPECT_EQ(counts(u"go/(i=3,1,-1)"), (std::vector<Text>{u"3", u"2", u"1"}));
  EXPECT_EQ(counts(u"go/(i=1,4,2)"), (std::vector<Text>{u"1", u"3"}));
  EXPECT_EQ(counts(u"go/(i=5,5,1)"), (std::vector<Text>{u"5"}));
  EXPECT_EQ(counts(u"go/(i=-3,-1,1)"), (std::vector<Text>{u"-3", u"-2", u"-1"}));
}

// A refused header opens no loop, so the msg( line runs once as an ordinary line and /back finds
// no go/. That gives three boxes: the failure, the body's, and the one for /back. Although /back
// is the program's third line, it is reported as 4.
TEST_F(LoopTest, FailedHeadersRunTheBodyOnceAndStrayTheBack) {
  const struct {
    const char16_t* header;
    Text failure;
  } cases[] = {
      {u"go/(i=1,0,1)", u"初期値と終了条件に対して増減値が不適切なため無限ループに陥ります"},
      {u"go/(i=1,10,0)", u"増減値が指定されていない(または０が指定された)ので無限ループに陥ります"},
      {u"go/(i=1,10,)", u"増減値が指定されていない(または０が指定された)ので無限ループに陥ります"},
      {u"go/(i=1,10)", u"ﾊﾟﾗﾒｰﾀが指定されていません"},
      {u"go/(I=1,3,1)", u"変数がａからｚの範囲内で指定されていません"},
      {u"go/( i=1,3,1)", u"変数がａからｚの範囲内で指定されていません"},
      {u"go/(i=1,40000,1)", u"数値が大き過ぎます"},
  };
  for (const auto& c : cases) {
    const std::vector<Text> shown = counts(c.header);
    ASSERT_EQ(shown.size(), 3u) << toUtf8(c.header);
    EXPECT_EQ(shown[0], c.header + Text(u"\r\rgo/命令 ： \r\r") + c.failure);
    EXPECT_EQ(shown[2], u" 4" + Text(message::kNoGo));
    EXPECT_FALSE(state().loopOpen());
  }
}

TEST_F(LoopTest, VariableKeepsTheLastPassAndAssignmentsDoNotSteer) {
  run(u"go/(i=1,3,1)\r\ni=10\r\n/back\r\nmsg($i,t)\r\n");
  EXPECT_EQ(messages(), (std::vector<Text>{u"10"}));
  fake.dialogs.boxes.clear();
  // The variable ends at 3, not 4: the value that ends the loop is not stored in it.
  run(u"go/(i=1,3,1)\r\n/back\r\nmsg($i,t)\r\n");
  EXPECT_EQ(messages(), (std::vector<Text>{u"3"}));
}

// 51 lines in two passes would add 102; the total of 100 is two passes of the 50 lines kept.
TEST_F(LoopTest, FiftyBodyLinesAreKept) {
  Text program = u"a=0\r\ngo/(i=1,2,1)\r\n";
  for (int line = 0; line < 51; ++line) program += u"a+1\r\n";
  program += u"/back\r\nmsg($a,t)\r\n";
  run(program);
  EXPECT_EQ(messages(), (std::vector<Text>{u" 100"}));
}

// After the pass with 32767, the next step would leave the signed 16-bit range, which raises
// failure 6 on the /back line. The run ends there even in mode 0, so the last msg( shows nothing.
TEST_F(LoopTest, CounterPastTheTopFailsAfterTheLastPass) {
  run(u"a=0\r\ngo/(i=32766,32767,1)\r\na+1\r\n/back\r\nmsg($a,t)\r\n", 0);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0],
            u" 5" + Text(message::kLineUnexpected) + u" 6" + Text(message::kReportToAuthor));
}

// While the body is collected b is still empty, so $b expands to an empty line. The line b=c=1
// later gives b the text "c=1".
TEST_F(LoopTest, EmptyAtCollectionIsNotStored) {
  // Stored, $b would assign c in the second pass.
  run(u"go/(i=1,2,1)\r\n$b\r\nb=c=1\r\n/back\r\nmsg($c,t)\r\n");
  EXPECT_EQ(messages(), (std::vector<Text>{u""}));
}

// The msg( line is collected whatever the condition says, and the condition is evaluated anew in
// each pass, so 1 and 2 are skipped while 3 and 4 show.
TEST_F(LoopTest, BodyLinesRunWithTheGates) {
  run(u"go/(i=1,4,1)\r\nif/($i>2)\r\nmsg($i,t)\r\n/endif\r\n/back\r\n");
  EXPECT_EQ(messages(), (std::vector<Text>{u"3", u"4"}));
}

// /back counts anywhere in a line: this msg( line closes the loop and shows no box of its own.
TEST_F(LoopTest, BackInsideABodyLineEndsTheCollecting) {
  run(u"go/(i=1,2,1)\r\nmsg(/back,t)\r\nmsg(after,t)\r\n");
  EXPECT_EQ(messages(), (std::vector<Text>{u"after"}));
}

TEST_F(LoopTest, SecondGoInsideTheBodyEndsTheLoop) {
  run(u"go/(i=1,3,1)\r\ngo/(j=1,2,1)\r\nmsg($i,t)\r\n/back\r\n", 0);
  const std::vector<Text> shown = messages();
  // The msg($i,t) line adds no third box, as it comes after the refused go/ but before /back.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], u"go/(j=1,2,1)\r\rgo/命令 ： \r\rgo/ 命令が二重宣言されています");
  // The next pass cannot store the counter: failure 9 on the /back line.
  EXPECT_EQ(shown[1],
            u" 5" + Text(message::kLineUnexpected) + u" 9" + Text(message::kReportToAuthor));
}

// %r draws when the line is collected and again when it runs: the first
// replay draws out of range (6), outside any handler. Mode 2 stops the run
// after that one message; mode 0 goes on with the next pass.
TEST_F(LoopTest, UnexpectedFailureInALoopLineStopsInModeTwoOnly) {
  const Text failed = u" 4" + Text(message::kInLoop) + u" 1" + Text(message::kLoopUnexpected) +
                      u" 6" + Text(message::kReportToAuthor);
  const Text program = u"go/(i=1,3,1)\r\nmsg(%r,t)\r\n/back\r\nmsg(after,t)\r\n";
  // The first draw is used up while collecting, the second by the first pass.
  fake.clock.randoms = {0.0f, 0.99999994f};
  run(program, 2);
  EXPECT_EQ(messages(), (std::vector<Text>{failed}));
  fake.dialogs.boxes.clear();
  fake.clock.randoms = {0.0f, 0.99999994f};
  run(program, 0);
  EXPECT_EQ(messages(), (std::vector<Text>{failed, u"1", u"1", u"after"}));
}

// The missing bracket fails in both passes with the same text, and even in mode 2 the run goes on
// to the line after the loop.
TEST_F(LoopTest, ParameterFailureInALoopLineNeverStops) {
  run(u"go/(i=1,2,1)\r\nscreen(1\r\n/back\r\nmsg(after,t)\r\n", 2);
  const Text expected = u" 4" + Text(message::kInLoop) + u" 1" + Text(message::kLoopParameter);
  EXPECT_EQ(messages(), (std::vector<Text>{expected, expected, u"after"}));
}

}  // namespace
}  // namespace wendro::testing
