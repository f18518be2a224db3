// Line expansion: the order of the token passes, escapes and variables.
#include <gtest/gtest.h>

#include <random>

#include "core/Failure.h"
#include "engine/Expander.h"
#include "engine/Skeleton.h"
#include "fake/FakeHost.h"

namespace wendro::testing {
namespace {

// GoogleTest builds a fresh fixture for each test, so variables, command line and fake host start
// anew there. Inside one test they persist from one expansion to the next, and a test that loops
// over cases has to set again whatever its cases change.
class ExpanderTest : public ::testing::Test {
 protected:
  // The result still holds the placeholders of escaped characters. Tests that want the final text
  // go through expandAndUnescape.
  Text expand(const Text& line) {
    state.WorkLine = line;
    ExpandLine(state, fake.host);
    return state.WorkLine;
  }
  Text expandAndUnescape(const Text& line) {
    Text text = expand(line);
    Unescape(text);
    return text;
  }
  // Returns 0 when the line expands. The expanded text then stays in state.WorkLine, where the
  // comparison of long and short lines picks it up.
  int failureOf(const Text& line) {
    try {
      expand(line);
    } catch (const Failure& f) {
      return f.number;
    }
    return 0;
  }

  FakeHost fake;
  RunState state;
};

// The rows pin which token wins where two overlap. In %%i the token %i is taken first, leaving a
// percent sign before the bar, while in %%w the pair %% is taken first, so the w stays a plain
// letter. Capitals and a lone $ are not tokens. Slot 1 of Variables is $a.
TEST_F(ExpanderTest, EdgeCasesOfTheTokenOrder) {
  state.Variables[1] = u"AV";
  state.CommandLineText = u"cmd";
  const struct {
    const char16_t* line;
    const char16_t* expanded;  // after Unescape
  } cases[] = {
      {u"%%i", u"%|"},
      {u"%%w", u"%w"},
      {u"$$a", u"$a"},
      {u"$a", u"AV"},
      {u"%T %N $A %q $", u"%T %N $A %q $"},
      {u"x%ny", u"x\ry"},
      {u"%x", u" 1024"},
      {u"%y", u" 768"},
      {u"%t", u"09:05:00"},
      {u"%d", u"07-05-2026"},
      {u"%w", u"/win"},
      {u"%a", u"/opt/wendro"},
      {u"%c", u"/home/user"},
      {u"%m", u"cmd"},
      {u"%( %, %) %%", u"( , ) %"},
      {u"%i%i", u"||"},
      {u"%m%m$a$a", u"cmdcmdAVAV"},
  };
  for (const auto& c : cases) EXPECT_EQ(expandAndUnescape(c.line), c.expanded) << toUtf8(c.line);
}

TEST_F(ExpanderTest, WindowsDirectoryIsTheWholeFolder) {
  for (const size_t length : {144u, 145u, 300u}) {
    // One slash and length - 1 letters make a folder name of exactly the tested length, so a
    // result cut short at any of the three lengths shows.
    fake.files.windowsFolder = u"/" + Text(length - 1, u'w');
    EXPECT_EQ(expand(u"%w"), fake.files.windowsFolder) << length;
  }
}

// An escaped comma must not look like a separator when the statement is later cut into parameters.
// It becomes the character \x12 and a digit, so msg(a%,b,c) keeps one real comma and cuts into two
// parameters.
TEST_F(ExpanderTest, EscapesSurviveCuttingAsPlaceholders) {
  EXPECT_EQ(expand(u"msg(a%,b,c)"),
            u"msg(a\x12"
            u"2b,c)");
  // The digit tells the kind: 0 and 1 for the parentheses, 2 for the comma, 3 for $ and 4 for %.
  // The literals are split after \x12 because a hexadecimal escape would otherwise swallow the
  // digit that follows it.
  EXPECT_EQ(expand(u"%(%)$$%%"),
            u"\x12"
            u"0\x12"
            u"1\x12"
            u"3\x12"
            u"4");
}

TEST_F(ExpanderTest, InsertedTextIsSearchedAgain) {
  state.CommandLineText = u"%n";  // a later token in the same pass
  EXPECT_EQ(expand(u"%m"), u"\r");
  state.CommandLineText = u"%i";  // an earlier token, in the next pass
  EXPECT_EQ(expand(u"%m"), u"|");
}

// A reference to a later letter is still ahead of the scan when it is inserted, so $a to $b
// resolves at once. One to an earlier letter, $b to $a, has to wait for another pass.
TEST_F(ExpanderTest, VariableChainsExpandInOneOrTwoPasses) {
  state.Variables[1] = u"$b";
  state.Variables[2] = u"abc";
  EXPECT_EQ(expand(u"$a"), u"abc");
  state.Variables[1] = u"abc";
  state.Variables[2] = u"$a";
  EXPECT_EQ(expand(u"$b"), u"abc");
}

TEST_F(ExpanderTest, EmptyVariableDisappears) { EXPECT_EQ(expand(u"$q"), u""); }

// Twelve escaped commas go in. Ten come back as commas and the last two stay as placeholders of
// two characters each, giving 14 characters.
TEST_F(ExpanderTest, UnescapeRestoresTenOfEachKind) {
  Text commas;
  for (int i = 0; i < 12; ++i) commas += u"%,";
  Text text = expand(commas);
  Unescape(text);
  EXPECT_EQ(text, Text(10, u',') +
                      u"\x12"
                      u"2\x12"
                      u"2");
}

// A value is draw × span + base, rounded. A draw of 0 gives the base itself, also when it is
// negative: 0 × 5 - 10 = -10. The draws are used up in order, one for each %r.
TEST_F(ExpanderTest, RandomValuesComeFromTheRange) {
  state.RandomBase = 1;
  state.RandomSpan = 32767;
  fake.clock.randoms = {0.0f, 0.5f};
  // 0.5 × 32767 + 1 = 16384.5 goes to the even neighbour.
  EXPECT_EQ(expand(u"%r,%r"), u"1,16384");
  state.RandomBase = -10;
  state.RandomSpan = 5;
  fake.clock.randoms = {0.0f};
  EXPECT_EQ(expand(u"%r"), u"-10");
}

// The draw is the largest float below 1. It gives about 32767.998, which rounds to 32768, one more
// than a signed 16-bit number holds.
TEST_F(ExpanderTest, RandomValueOutsideSixteenBitsFails) {
  state.RandomBase = 1;
  state.RandomSpan = 32767;
  fake.clock.randoms = {0.99999994f};
  EXPECT_EQ(failureOf(u"%r"), 6);
}

// The text $a turns into itself and never gets longer, so a bound on length alone could not end
// it. x$a$a grows and brings in two new references each time. Both kinds must end in failure 7.
TEST_F(ExpanderTest, SelfReferencesFailInsteadOfRunningOn) {
  state.Variables[1] = u"$a";
  EXPECT_EQ(failureOf(u"$a"), 7);
  state.Variables[1] = u"x$a$a";
  EXPECT_EQ(failureOf(u"$a"), 7);
  state.CommandLineText = u"%m";
  EXPECT_EQ(failureOf(u"%m"), 7);
}

// Text that makes a line longer than the expansion searches token by token.
const Text kPadding(kShortLine + 44, u'.');

// The same two kinds, one that keeps its length and one that grows, after dots that hold no token
// and only push the line over the limit for short lines.
TEST_F(ExpanderTest, LongLinesThatRegenerateTheirTokensFail) {
  state.Variables[1] = u"$a";
  EXPECT_EQ(failureOf(kPadding + u"$a"), 7);
  state.Variables[1] = u"x$a";
  EXPECT_EQ(failureOf(kPadding + u"$a"), 7);
  state.CommandLineText = u"%m";
  EXPECT_EQ(failureOf(kPadding + u"%m"), 7);
  state.CommandLineText = u"y%m";
  EXPECT_EQ(failureOf(kPadding + u"%m"), 7);
}

// A line may grow to the length bound, and not one character past it, on
// every way a line is expanded: one scan of references, passes of
// references, token passes, and both kinds of passes over long lines.
TEST_F(ExpanderTest, EveryExpansionKeepsTheLengthBound) {
  const size_t half = kMaximumLineLength / 2;
  // Padding and two halves meet the bound exactly only if the remainder is even, because the
  // division drops an odd character. Changing the length of kPadding by an odd number would leave
  // these lines one short.
  const size_t longHalf = (kMaximumLineLength - kPadding.size()) / 2;
  const struct {
    const char* name;
    Text a, b, commandLine;
    Text line;
  } cases[] = {
      {"one scan", Text(half, u'x'), u"", u"", u"$a$a"},
      {"reference passes", u"$b", Text(half, u'x'), u"", u"$a$a"},
      {"token passes", u"", u"", Text(half, u'x'), u"%m%m"},
      {"long reference passes", u"$b", Text(longHalf, u'x'), u"", kPadding + u"$a$a"},
      {"long token passes", u"", u"", Text(longHalf, u'x'), kPadding + u"%m%m"},
  };
  for (const auto& c : cases) {
    state.Variables[1] = c.a;
    state.Variables[2] = c.b;
    state.CommandLineText = c.commandLine;
    EXPECT_EQ(expand(c.line).size(), kMaximumLineLength) << c.name;
    // The added dot is no token, so it passes through unchanged and makes the result exactly one
    // character too long.
    EXPECT_EQ(failureOf(c.line + u"."), 7) << c.name;
  }
}

// Each round doubles the text, from 1 character to 2, 4 and so on. Twenty rounds give 1048576, the
// bound, and the next one fails. The variable keeps its last good text because the failure leaves
// the loop before the assignment.
TEST_F(ExpanderTest, LineThatDoublesItsVariableStopsAtTheBound) {
  state.Variables[1] = u"x";
  int doublings = 0;
  for (; doublings < 22; ++doublings) {
    state.WorkLine = u"$a$a";
    try {
      ExpandLine(state, fake.host);
    } catch (const Failure& f) {
      EXPECT_EQ(f.number, 7);
      break;
    }
    state.Variables[1] = state.WorkLine;
  }
  EXPECT_EQ(doublings, 20);
  EXPECT_EQ(state.Variables[1].size(), kMaximumLineLength);
}

Text repeated(TextView piece, int times) {
  Text out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Thousands of tokens in a line of a few thousand characters are an
// ordinary expansion: the work allowed grows with the line, not with the
// square of it.
TEST_F(ExpanderTest, LinesOfManyTokensExpand) {
  state.Variables[1] = u"$b";
  state.Variables[2] = u"x";
  state.RandomBase = 10000;
  state.RandomSpan = 1;
  const struct {
    Text line;
    Text expanded;
  } cases[] = {
      {repeated(u"%(", 2000), repeated(u"\x12"
                                       u"0",
                                       2000)},
      {repeated(u"%,x", 2000), repeated(u"\x12"
                                        u"2x",
                                        2000)},
      {repeated(u"%nab", 2000), repeated(u"\rab", 2000)},
      {repeated(u"%r", 2000), repeated(u"10000", 2000)},
      {repeated(u"%t%d", 1000), repeated(u"09:05:0007-05-2026", 1000)},
      {repeated(u"$a", 2000), repeated(u"x", 2000)},
      {kPadding + repeated(u"%%", 200000), kPadding + repeated(u"\x12"
                                                               u"4",
                                                               200000)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(expand(c.line), c.expanded) << c.line.size();
  }
}

// The passes over long lines give exactly what the passes that search the
// whole line give, for lines made of pieces that form, overlap and bring in
// tokens of their own.
TEST_F(ExpanderTest, LongLinesExpandAsShortOnesDo) {
  // Single characters are listed beside whole tokens so that neighbours can join into a token,
  // such as % next to m, and so that a bare \x12 also turns up in the input.
  const TextView pieces[] = {u"%",  u"$",  u"%%", u"$$", u"i",  u"w", u"r", u"a",   u"c",
                             u"n",  u"m",  u"x",  u"y",  u"t",  u"d", u"(", u",",   u")",
                             u"$a", u"$b", u"$c", u"%m", u"%c", u".", u"|", u"\x12"};
  const TextView values[] = {u"", u"x", u"$b", u"$c", u"%m", u"$", u"%", u"m", u"%i", u"a$"};
  // The fixed seed gives the same lines on every run, so a mismatch can be repeated.
  std::mt19937 random(12);
  auto pick = [&](auto& table) { return table[random() % std::size(table)]; };
  int compared = 0;
  for (int round = 0; round < 1500; ++round) {
    state.Variables[1] = Text(pick(values));
    state.Variables[2] = Text(pick(values));
    state.Variables[3] = Text(pick(values));
    state.CommandLineText = Text(pick(values));
    fake.files.currentFolder = u"/home/" + Text(pick(values));
    Text line;
    const int length = 1 + static_cast<int>(random() % 24);
    for (int i = 0; i < length; ++i) line += pick(pieces);
    const std::deque<float> draws = {0.25f, 0.5f, 0.75f, 0.125f, 0.0f, 0.5f, 0.25f};
    fake.clock.randoms = draws;
    const int shortFailure = failureOf(line);
    const Text shortResult = state.WorkLine;
    // The first expansion may have used up draws. Without refilling them, %r would give other
    // values in the padded line.
    fake.clock.randoms = draws;
    const int longFailure = failureOf(kPadding + line);
    ASSERT_EQ(longFailure, shortFailure) << toUtf8(line);
    // After equal failures there is no finished text to compare, so only lines that expand are
    // counted.
    if (shortFailure != 0) continue;
    ASSERT_EQ(state.WorkLine, kPadding + shortResult) << toUtf8(line);
    ++compared;
  }
  // Guards against a test that passes because nearly every line fails: more than 1200 of the 1500
  // must have been compared in full.
  EXPECT_GT(compared, 1200);
}

}  // namespace
}  // namespace wendro::testing
