// The clock statements and timer over the recording fake host.
#include <gtest/gtest.h>

#include "unit/EngineFixture.h"

namespace wendro::testing {
namespace {

// The fake clock stands at 5 July 2026, 09:05:00.
struct StoreCase {
  const char16_t* line;
  // The variable's place in the alphabet, from 1 for a to 26 for z.
  int slot;
  const char16_t* value;
};

class ClockStore : public EngineTest, public ::testing::WithParamInterface<StoreCase> {};

// The variables are emptied at the end of a run, so the program shows the
// stored value in a message box.
TEST_P(ClockStore, StoresPlainNumberText) {
  // Slot 25 gives u'a' + 24, the letter y.
  const char16_t letter = static_cast<char16_t>(u'a' + GetParam().slot - 1);
  run(Text(GetParam().line) + u"\r\nmsg($" + letter + u",v)");
  EXPECT_EQ(messages(), std::vector<Text>{GetParam().value}) << toUtf8(GetParam().line);
}

// Values are stored without padding: July is 7 and five past is 5, with no leading zero or blank.
// The number given to day is only the slot to fill; the value stored is the day of the month, 5.
INSTANTIATE_TEST_SUITE_P(
    Statements, ClockStore,
    ::testing::Values(StoreCase{u"year(y)", 25, u"2026"}, StoreCase{u"month(m)", 13, u"7"},
                      StoreCase{u"hour(h)", 8, u"9"}, StoreCase{u"minute(i)", 9, u"5"},
                      StoreCase{u"second(s)", 19, u"0"},
                      // Seen in lower case.
                      StoreCase{u"year(Y)", 25, u"2026"}, StoreCase{u"HOUR(H)", 8, u"9"},
                      // Text around the statement is ignored.
                      StoreCase{u"xx minute(a) yy", 1, u"5"},
                      // day takes the slot number, rounded half to even.
                      StoreCase{u"day(3)", 3, u"5"}, StoreCase{u"day(26)", 26, u"5"},
                      StoreCase{u"day(2.5)", 2, u"5"}, StoreCase{u"day(3.5)", 4, u"5"},
                      StoreCase{u"day( 1x)", 1, u"5"}));

struct FailureCase {
  const char16_t* line;
  // The end of the expected message; text before it is not compared.
  const char16_t* labelAndMessage;
};

class ClockFailure : public EngineTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ClockFailure, ReportsUnderItsLabelAndChangesNothing) {
  for (int slot = 1; slot <= kVariableCount; ++slot) state().Variables[slot] = u"kept";
  run(GetParam().line, 0);
  ASSERT_EQ(messages().size(), 1u);
  const Text text = messages()[0];
  const Text tail = GetParam().labelAndMessage;
  // The std::min keeps the start from wrapping below zero when the message is shorter than the
  // tail; the whole message is then compared and the test fails normally.
  EXPECT_EQ(text.substr(text.size() - std::min(text.size(), tail.size())), tail) << toUtf8(text);
  // A timer that is refused must not have slept at all.
  EXPECT_TRUE(fake.clock.sleeps.empty());
}

// The timer's limit applies to the pause after multiplying by 10: 3277 gives 32770, above 32767,
// while 3276 gives 32760 and passes. A slot for day outside 1 to 26 is reported as a bad variable,
// even 100000, which is too large for 16 bits.
INSTANTIATE_TEST_SUITE_P(
    Statements, ClockFailure,
    ::testing::Values(
        FailureCase{u"year(1)", u"Year命令 ： \r\r変数がａからｚの範囲内で指定されていません"},
        FailureCase{u"month(mm)", u"Month命令 ： \r\r変数がａからｚの範囲内で指定されていません"},
        FailureCase{u"second()", u"Second命令 ： \r\r変数がａからｚの範囲内で指定されていません"},
        FailureCase{u"minute(i", u"Minute命令 ： \r\rﾊﾟﾗﾒｰﾀが指定されていません"},
        FailureCase{u"hour(h", u"Hour命令 ： \r\rﾊﾟﾗﾒｰﾀが指定されていません"},
        FailureCase{u"day(c)", u"Day命令 ： \r\r変数がａからｚの範囲内で指定されていません"},
        FailureCase{u"day(27)", u"Day命令 ： \r\r変数がａからｚの範囲内で指定されていません"},
        FailureCase{u"day(0)", u"Day命令 ： \r\r変数がａからｚの範囲内で指定されていません"},
        FailureCase{u"day(100000)", u"Day命令 ： \r\r変数がａからｚの範囲内で指定されていません"},
        FailureCase{u"timer(3277)", u"Timer命令 ： \r\r数値が大き過ぎます"},
        FailureCase{u"timer(-3277)", u"Timer命令 ： \r\r数値が大き過ぎます"},
        FailureCase{u"timer(40000)", u"Timer命令 ： \r\r数値が大き過ぎます"},
        FailureCase{u"timer(5", u"Timer命令 ： \r\rﾊﾟﾗﾒｰﾀが指定されていません"}));

// Both failures show a box and the run goes on in mode 0, so the value is the third message. As a
// plain TEST_F on a parameterized fixture, this test has no parameter and must not call GetParam.
TEST_F(ClockFailure, FailedStatementKeepsTheVariable) {
  run(u"a=kept\r\nday(27)\r\nyear(ab)\r\nmsg($a,v)", 0);
  ASSERT_EQ(messages().size(), 3u);
  EXPECT_EQ(messages()[2], u"kept");
}

struct TimerCase {
  const char16_t* line;
  // The sleeps expected, each ten times the statement's number; empty means that the clock is not
  // asked to sleep.
  std::vector<int> sleeps;
};

class Timer : public EngineTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(Timer, YieldsOnceThenSleeps) {
  run(u"a=1");
  // A run yields by itself too, so a one-line program without a timer gives the count to subtract.
  // Both programs need the same number of lines for the difference to be the timer's own yield.
  const int baseline = fake.windows.yields;
  fake.windows.yields = 0;
  run(GetParam().line, 0);
  EXPECT_EQ(fake.windows.yields - baseline, 1) << toUtf8(GetParam().line);
  EXPECT_EQ(fake.clock.sleeps, GetParam().sleeps) << toUtf8(GetParam().line);
  EXPECT_TRUE(messages().empty());
}

// The number is rounded before it is multiplied: 0.6 becomes 1 and sleeps 10, not 6. Text that is
// no number, or none at all, counts as 0 and does not sleep.
INSTANTIATE_TEST_SUITE_P(
    Pauses, Timer,
    ::testing::Values(TimerCase{u"timer(100)", {1000}}, TimerCase{u"timer(3276)", {32760}},
                      TimerCase{u"timer(1)", {10}}, TimerCase{u"timer(0.6)", {10}},
                      TimerCase{u"timer(0)", {}}, TimerCase{u"timer(abc)", {}},
                      TimerCase{u"timer()", {}},
                      // A negative pause is no pause.
                      TimerCase{u"timer(-5)", {}}, TimerCase{u"timer(-3276)", {}}));

// The yield comes before the range check, so even 3277, which is refused, yields once more than
// the baseline.
TEST_F(Timer, FailingTimerStillYieldsFirst) {
  run(u"a=1");
  const int baseline = fake.windows.yields;
  fake.windows.yields = 0;
  run(u"timer(3277)", 0);
  EXPECT_EQ(fake.windows.yields - baseline, 1);
}

}  // namespace
}  // namespace wendro::testing
