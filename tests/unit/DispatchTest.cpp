// Dispatch: which keyword takes a line, and the gates before the table.
#include <gtest/gtest.h>

#include <random>

#include "engine/Expander.h"
#include "engine/Keyword.h"
#include "engine/Messages.h"
#include "engine/TextCase.h"
#include "unit/EngineFixture.h"

namespace wendro::testing {
namespace {

// The order of the table decides, not the place in the line: "settext(copy this)" goes to copy,
// and "a*-2" to Subtract although the * comes first.
TEST(FindKeyword, FirstKeywordOfTheTableWins) {
  const struct {
    const char16_t* line;  // lower case, expanded
    Keyword keyword;
  } cases[] = {
      {u"drwline(1,2,3,4,5)", Keyword::Drwline},
      {u"xyzdrwline(1,2,3,4,5)", Keyword::Drwline},
      {u"settext(copy this)", Keyword::Copy},
      {u"a=msg", Keyword::Msg},
      {u"if/(a=drwbox)", Keyword::Drwbox},
      {u"msg(today)", Keyword::Msg},
      {u"a=day", Keyword::Day},
      {u"a=1+2", Keyword::Assign},
      {u"a*-2", Keyword::Subtract},
      {u"a/2", Keyword::Divide},
      {u"/stop", Keyword::Divide},
      {u"/end", Keyword::End},
      {u"/endx", Keyword::End},
      {u"clearall rest", Keyword::Clearall},
      {u"go/(i=1,2,1)", Keyword::Go},
      {u"changes", Keyword::Change},
      {u"scrfcolor(1)", Keyword::Scrfcolor},
      {u"screen(1)", Keyword::Screen},
      {u"a+1", Keyword::Add},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(findKeyword(c.line), static_cast<int>(c.keyword)) << toUtf8(c.line);
  }
  EXPECT_EQ(findKeyword(u"hello"), -1);
  EXPECT_EQ(findKeyword(u""), -1);
}

// Operators show the difference to findKeyword: "a=1+2" is Assign there and -1 here.
TEST(FindBuildKeyword, FirstKeywordOfTheBuildersOrderWins) {
  const struct {
    const char16_t* line;  // lower case
    int keyword;           // a Keyword value, or -1
  } cases[] = {
      // The builder's order differs from the dispatch's: drwline before printpic, the markers
      // first, msg before day.
      {u"printpic(drwline)", static_cast<int>(Keyword::Drwline)},
      {u"msg(today)", static_cast<int>(Keyword::Msg)},
      {u"a=day", static_cast<int>(Keyword::Day)},
      {u"msg(/endif)", static_cast<int>(Keyword::Endif)},
      {u"/back drwline", static_cast<int>(Keyword::Back)},
      {u"/endif", static_cast<int>(Keyword::Endif)},
      {u"/end", static_cast<int>(Keyword::End)},
      {u"/elseall", static_cast<int>(Keyword::Elseall)},
      {u"go/(i=1,2,1)", static_cast<int>(Keyword::Go)},
      // The operators and /bp get no code.
      {u"a=1+2", -1},
      {u"/bp", -1},
      {u"", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(findBuildKeyword(c.line), c.keyword) << toUtf8(c.line);
}

// The search does not stop at the first hit: each marker found sets its own bit. Shortened markers
// such as /bac set none.
TEST(FindMarkers, EveryMarkerAnywhereInTheLine) {
  EXPECT_EQ(findMarkers(u"msg(/endif)"), kMarkEndif);
  EXPECT_EQ(findMarkers(u"/elseif(a=1) /back"), kMarkElseif | kMarkBack);
  EXPECT_EQ(findMarkers(u"x/elseall"), kMarkElseall);
  EXPECT_EQ(findMarkers(u"/end /else /bac"), 0);
}

class DispatchTest : public EngineTest {};

TEST_F(DispatchTest, KeywordInsideAVariableCounts) {
  // A reference is $ and one letter, so $ay is the value of a, "cop", followed by y. The message
  // quotes the line as written, before expansion.
  run(u"a=cop\r\nb=$ay(1)\r\n", 0);
  // "b=copy(1)" is taken by copy, which finds no comma: failure 5.
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], u"b=$ay(1)\r\rFilecopy命令 ： \r\rﾊﾟﾗﾒｰﾀが指定されていません");
}

// Mode 0 shows the message and goes on, mode 1 goes on without it, and mode 2 shows it and stops,
// so "after" is missing there. The boxes are cleared between runs because the fake keeps
// collecting them.
TEST_F(DispatchTest, InvalidStatementFollowsTheErrorMode) {
  const Text expected = u"hello $x\r\r" + Text(message::kInvalidStatement);
  run(u"hello $x\r\nmsg(after,t)\r\n", 0);
  EXPECT_EQ(messages(), (std::vector<Text>{expected, u"after"}));
  fake.dialogs.boxes.clear();
  run(u"hello $x\r\nmsg(after,t)\r\n", 1);
  EXPECT_EQ(messages(), (std::vector<Text>{u"after"}));
  fake.dialogs.boxes.clear();
  run(u"hello $x\r\nmsg(after,t)\r\n", 2);
  EXPECT_EQ(messages(), (std::vector<Text>{expected}));
  EXPECT_EQ(fake.dialogs.boxes[0].title, u"Kelp Wendro");
}

// The run uses mode 2, which would stop at an invalid statement, yet "after" still appears. The
// number shown is one more than the line's place in the program: !reboot is the first line and
// shows 2.
TEST_F(DispatchTest, RefusalsAreShownInEveryModeAndNeverStop) {
  run(u"!reboot\r\n!down\r\nchange(x)\r\nmsg(after,t)\r\n", 2);
  ASSERT_EQ(messages().size(), 4u);
  EXPECT_EQ(messages()[0], u" 2" + Text(message::kRefusedReboot));
  EXPECT_EQ(messages()[1], u" 3" + Text(message::kRefusedDown));
  EXPECT_EQ(messages()[2], u" 4" + Text(message::kRefusedChange));
  EXPECT_EQ(fake.dialogs.boxes[0].icon, Icon::Exclamation);
  EXPECT_EQ(fake.dialogs.boxes[0].title, u"Kelp Wendro");
  // A refused line must not reach the host's power functions either.
  EXPECT_TRUE(fake.processes.power.empty());
}

TEST_F(DispatchTest, BellAndEndIgnoreTheRestOfTheLine) {
  run(u"bell(whatever\r\n/end now\r\nmsg(never,t)\r\n");
  EXPECT_EQ(fake.sound.requests.front(), u"beep");
  EXPECT_TRUE(messages().empty());
}

// "/endif" also contains "/end". Were /end tested first, the run would stop there and "after"
// would not be shown. The first of the two messages belongs to the stray /endif.
TEST_F(DispatchTest, EndifIsTestedBeforeEnd) {
  run(u"/endif\r\nmsg(after,t)\r\n");
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1], u"after");
}

// Mode 1 hides the message for an invalid statement, but not this one, and the run goes on to the
// next line.
TEST_F(DispatchTest, StrayBackShowsItsMessageInEveryMode) {
  run(u"/back\r\nmsg(after,t)\r\n", 1);
  EXPECT_EQ(messages(), (std::vector<Text>{u" 2" + Text(message::kNoGo), u"after"}));
}

// The variable q has no value, so the line becomes empty and must not be reported as an invalid
// statement.
TEST_F(DispatchTest, EmptyLineAfterExpansionDoesNothing) {
  run(u"$q\r\nmsg(after,t)\r\n");
  EXPECT_EQ(messages(), (std::vector<Text>{u"after"}));
}

// Values that are numbers cannot bring in a keyword; any other value can,
// and so can an empty one, which joins the text around it.
TEST_F(DispatchTest, KeywordsAcrossVariableValues) {
  // With a empty, ms$ag becomes msg; with a=5 it becomes ms5g, which holds no keyword. b$c becomes
  // b-3, a subtraction from 0, so b shows -3. The blank in "d= 5" stays part of the value, and
  // e=sg completes msg again.
  run(u"a=\r\nms$ag(joined,t)\r\na=5\r\nms$ag(split,t)\r\nb=0\r\nc=-3\r\nb$c\r\nmsg($b,t)\r\n"
      u"d= 5\r\nmsg($d,t)\r\ne=sg\r\nm$e($d,t)\r\n",
      0);
  EXPECT_EQ(messages(),
            (std::vector<Text>{u"joined", u"ms$ag(split,t)\r\r" + Text(message::kInvalidStatement),
                               u"-3", u" 5", u" 5"}));
}

// Expanding references to numbers finds the keyword that the line has with
// every reference standing for a single digit.
TEST(FindKeyword, NumbersBroughtInByReferencesFormNoKeyword) {
  // Several keywords are cut in two, such as dr and wline, so that a reference can land inside
  // one: dr$awline must not be taken as drwline.
  const Text pieces[] = {u"$a",  u"$b", u"dr", u"wline", u"m", u"sg", u"/e",  u"nd", u"=", u"-",
                         u"if/", u"(",  u")",  u",",     u"x", u"$",  u"go/", u"+",  u"*", u"/"};
  // None of the numbers is negative, because a minus is itself an operator that findKeyword finds.
  const Text numbers[] = {u"0", u" 5", u"12", u"2.5", u" 32767", u"1 2"};
  std::mt19937 random(7);
  FakeHost fake;
  for (int round = 0; round < 5000; ++round) {
    RunState state;
    // Slots count from 1 up to and including kVariableCount.
    for (int slot = 1; slot <= kVariableCount; ++slot) {
      state.Variables[slot] = numbers[random() % std::size(numbers)];
    }
    Text line;
    for (int i = 0; i < 6; ++i) line += pieces[random() % std::size(pieces)];
    Text shape;
    for (size_t at = 0; at < line.size(); ++at) {
      const bool reference =
          line[at] == u'$' && at + 1 < line.size() && line[at + 1] >= u'a' && line[at + 1] <= u'z';
      // The reference takes two characters of the line but gives one 0, so its letter is skipped
      // below. For a=12, dr$awline expands to dr12wline and has the shape dr0wline.
      shape.push_back(reference ? u'0' : line[at]);
      if (reference) ++at;
    }
    // The shape only knows a $ followed by a letter, so lines with two in a row, as from the
    // pieces $ and $a, are left out.
    if (line.find(u"$$") != Text::npos) continue;
    state.WorkLine = line;
    ExpandLine(state, fake.host);
    // findKeyword expects its line expanded and in lower case.
    lowerCaseInPlace(state.WorkLine);
    lowerCaseInPlace(shape);
    ASSERT_EQ(findKeyword(state.WorkLine), findKeyword(shape)) << toUtf8(line);
  }
}

}  // namespace
}  // namespace wendro::testing
