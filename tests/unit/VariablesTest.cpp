// Variables and arithmetic statements, in the editor and the stand-alone
// runtime's forms.
#include <gtest/gtest.h>

#include "unit/BuiltProgram.h"
#include "unit/EngineFixture.h"

namespace wendro::testing {
namespace {

class VariablesTest : public EngineTest {
 protected:
  // Runs [program] in mode 0 and returns variable [letter] as the last
  // statement found it.
  Text after(const Text& program) {
    fake.dialogs.boxes.clear();
    run(program + u"\r\n", 0);
    return variable(u'a');
  }
  // The number of the first failure reported by ReportError, 0 for none.
  int failureOf(const Text& program) {
    fake.dialogs.boxes.clear();
    run(program, 0);
    for (const Box& box : fake.dialogs.boxes) {
      if (box.text.find(u"命令 ： ") != Text::npos) {
        static const struct {
          const char16_t* message;
          int number;
        } kKnown[] = {{u"ﾊﾟﾗﾒｰﾀが指定されていません", 5},
                      {u"数値が大き過ぎます", 6},
                      {u"変数がａからｚの範囲内で指定されていません", 9},
                      {u"ｾﾞﾛで割ることはできません", 11},
                      {u"最小値が最大値を上回っています", 1001}};
        for (const auto& known : kKnown) {
          if (box.text.find(known.message) != Text::npos) return known.number;
        }
        return -1;
      }
    }
    return 0;
  }
};

TEST_F(VariablesTest, AssignmentAndArithmetic) {
  const struct {
    const char16_t* program;
    const char16_t* value;
  } cases[] = {
      {u"a=5\r\na+1", u" 6"},
      {u"a+1", u" 1"},
      {u"a=5\r\na/2", u" 2"},
      {u"a=7\r\na/2", u" 4"},
      {u"a=3\r\na-5", u"-2"},
      {u"a=3\r\na*4", u" 12"},
      {u"a=1\r\na+1 2", u" 13"},
      {u"a b=5", u"5"},
      {u"a=  x", u"  x"},
      {u"a=1+2", u"1+2"},
      {u"A+1", u" 1"},
      {u"a=x%,y%)", u"x,y)"},
      {u"a=Case Kept", u"Case Kept"},
      {u"strlen(a,abc)", u"3"},
      {u"strlen(a,a%)b)", u"4"},
      {u"strlen(a,)", u"0"},
      {u"cmper(a,3,10)", u"10"},
      {u"cmper(a,abc,-1)", u"0"},
      {u"cmper(a,2.5,1)", u"2.5"},
      {u"a=1\r\nerase", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(after(c.program), c.value) << toUtf8(c.program);
}

TEST_F(VariablesTest, FailuresLeaveTheVariable) {
  const struct {
    const char16_t* program;
    int failure;
  } cases[] = {
      {u"ab=5", 9},
      {u"A=5", 9},
      {u"a=5\r\na*-2", 9},
      {u"a=5\r\na/-2", 9},
      {u"/stop", 9},
      {u"a=32767\r\na+1", 6},
      {u"a=-32768\r\na-1", 6},
      {u"a=40000\r\na+1", 6},
      {u"a=5\r\na/0", 11},
      {u"a=-32768\r\na/-1", 9},
      {u"strlen(a abc)", 5},
      {u"strlen(ab,abc)", 9},
      {u"random(5,1)", 1001},
      {u"random(1,40000)", 6},
      {u"cmper(a,1)", 5},
      {u"cmper(A,1,2)", 9},
  };
  for (const auto& c : cases) EXPECT_EQ(failureOf(c.program), c.failure) << toUtf8(c.program);
  EXPECT_EQ(after(u"a=5\r\na/0"), u"5");
  EXPECT_EQ(after(u"a=32767\r\na+1"), u"32767");
}

// Each statement reports a result outside 16 bits under its own label, as a line of the store
// and as a line of a loop body, and the variable keeps its number. (A division cannot leave 16
// bits: the one that would, by -1, is taken by the subtraction.)
TEST_F(VariablesTest, OverflowIsReportedUnderTheStatementsLabel) {
  const struct {
    const char16_t* start;
    const char16_t* statement;
    const char16_t* label;
  } cases[] = {
      {u" 2", u"a+32767", u"+"},
      {u"-2", u"a-32767", u"-(演算子)"},
      {u" 2", u"a*32767", u"*"},
  };
  for (const auto& c : cases) {
    const Text head = Text(c.statement) + u"\r\r" + c.label + u"命令 ： \r\r数値が大き過ぎます";
    fake.dialogs.boxes.clear();
    run(u"a=" + Text(c.start) + u"\r\n" + c.statement + u"\r\ngo/(i=1,2,1)\r\n" + c.statement +
            u"\r\n/back\r\nmsg($a,t)\r\n",
        0);
    EXPECT_EQ(messages(), (std::vector<Text>{head, head, head, c.start})) << toUtf8(c.statement);
  }
}

TEST_F(VariablesTest, RandomSetsTheRangeAndReseedsFirst) {
  fake.clock.randoms = {0.0f, 0.999f};
  run(u"random(1,6)\r\nmsg(%r %r,t)\r\nrandom(9,2)\r\n", 0);
  EXPECT_EQ(fake.dialogs.boxes[0].text, u"1 6");
  EXPECT_EQ(fake.clock.reseeds, 2);
}

TEST_F(VariablesTest, StandaloneCutsAtSemicolonAndTakesTheLastLetter) {
  Engine runtime = makeEngine(fake.host, frontend, runtimePolicy());
  runtime.RunStore(builtProgram(u"a=5;ignored\r\nb=1\r\nb+2;x\r\nmsg($a $b,t)\r\n"));
  EXPECT_EQ(fake.dialogs.boxes.back().text, u"5  3");
}

}  // namespace
}  // namespace wendro::testing
