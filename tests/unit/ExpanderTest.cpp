// Line expansion: the order of the token passes, escapes and variables.
#include <gtest/gtest.h>

#include "engine/Expander.h"
#include "engine/Skeleton.h"
#include "fake/FakeHost.h"

namespace wendro::testing {
namespace {

class ExpanderTest : public ::testing::Test {
 protected:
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

TEST_F(ExpanderTest, EscapesSurviveCuttingAsPlaceholders) {
  EXPECT_EQ(expand(u"msg(a%,b,c)"),
            u"msg(a\x12"
            u"2b,c)");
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

TEST_F(ExpanderTest, VariableChainsExpandInOneOrTwoPasses) {
  state.Variables[1] = u"$b";
  state.Variables[2] = u"abc";
  EXPECT_EQ(expand(u"$a"), u"abc");
  state.Variables[1] = u"abc";
  state.Variables[2] = u"$a";
  EXPECT_EQ(expand(u"$b"), u"abc");
}

TEST_F(ExpanderTest, EmptyVariableDisappears) { EXPECT_EQ(expand(u"$q"), u""); }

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

TEST_F(ExpanderTest, RandomValueOutsideSixteenBitsFails) {
  state.RandomBase = 1;
  state.RandomSpan = 32767;
  fake.clock.randoms = {0.99999994f};
  EXPECT_EQ(failureOf(u"%r"), 6);
}

TEST_F(ExpanderTest, SelfReferencesFailInsteadOfRunningOn) {
  state.Variables[1] = u"$a";
  EXPECT_EQ(failureOf(u"$a"), 7);
  state.Variables[1] = u"x$a$a";
  EXPECT_EQ(failureOf(u"$a"), 7);
  state.CommandLineText = u"%m";
  EXPECT_EQ(failureOf(u"%m"), 7);
}

}  // namespace
}  // namespace wendro::testing
