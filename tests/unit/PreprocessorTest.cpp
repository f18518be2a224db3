// The preprocessor: every pass and every message, and the bounds on inputs
// that would never end.
#include <gtest/gtest.h>

#include "engine/Messages.h"
#include "engine/Preprocessor.h"
#include "fake/FakeHost.h"

namespace wendro::testing {
namespace {

// Feeds small programs to the preprocessor on a fake host and checks what comes out: the returned
// text, the subroutine tables in the run state, the store file and the message boxes. A test calls
// preprocess first and then reads either lines() after a success or onlyMessage() after a refusal.
// Boxes and tables outlive a call, so tests that preprocess several programs clear what would
// disturb the next one.
class PreprocessorTest : public ::testing::Test {
 protected:
  // Preprocesses [text]; the final text is in [finalText], messages in boxes.
  bool preprocess(const Text& text) {
    const std::optional<Text> program = preprocessor.Preprocess(text);
    // A refused program leaves the previous final text in place, so lines() is meaningful only
    // after a success.
    if (program) finalText = *program;
    return program.has_value();
  }

  // The final text's lines after its leading CR.
  std::vector<Text> lines() const {
    std::vector<Text> out;
    const Text& text = finalText;
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text[0], u'\r');
    // Starts behind the leading CR. A CR at the end yields one more empty line: "\ra=5\r" gives
    // "a=5" and "".
    size_t start = 1;
    for (;;) {
      const size_t cr = text.find(u'\r', start);
      out.push_back(text.substr(start, cr == Text::npos ? Text::npos : cr - start));
      if (cr == Text::npos) break;
      start = cr + 1;
    }
    return out;
  }

  Text onlyMessage() const {
    EXPECT_EQ(fake.dialogs.boxes.size(), 1u);
    // Returns an empty text when no box was shown, so the caller's comparison fails instead of the
    // index running out of range.
    if (fake.dialogs.boxes.empty()) return Text();
    EXPECT_EQ(fake.dialogs.boxes[0].title, message::kEditorTitle);
    EXPECT_EQ(fake.dialogs.boxes[0].buttons, Buttons::Ok);
    return fake.dialogs.boxes[0].text;
  }

  FakeHost fake;
  RunState state;
  ProgramStore store{fake.host};
  // Works on references to the members above it, so it has to be declared after them.
  Preprocessor preprocessor{state, store, fake.dialogs};
  Text finalText;
};

Text macroMessage(const Text& line, TextView text) {
  return line + u"\r\r" + Text(message::kMacroHead) + u"\r" + Text(text);
}

TEST_F(PreprocessorTest, EmptyTextGivesOneEmptyLine) {
  ASSERT_TRUE(preprocess(u""));
  EXPECT_EQ(finalText, u"\r");
  EXPECT_EQ(fake.files.writes, 2);
  EXPECT_EQ(fake.files.reads, 2);
}

TEST_F(PreprocessorTest, LastLineWithoutBreakKeepsTheMarginBlank) {
  ASSERT_TRUE(preprocess(u"a=5"));
  EXPECT_EQ(lines(), (std::vector<Text>{u"a=5 "}));
  // The margin blank is added at the very end of the text. After a line break it forms a line of
  // its own, which comes out empty instead of lengthening a=5.
  ASSERT_TRUE(preprocess(u"a=5\r\n"));
  EXPECT_EQ(lines(), (std::vector<Text>{u"a=5", u""}));
}

TEST_F(PreprocessorTest, LeadingBlanksGoAndOneCharacterLinesEmpty) {
  ASSERT_TRUE(preprocess(u"   msg(a,b)\r\nx\r\n  y\r\nab\r\n"));
  // Lines are emptied and not removed. The y is first stripped of its blanks and then counts as a
  // one-character line.
  EXPECT_EQ(lines(), (std::vector<Text>{u"msg(a,b)", u"", u"", u"ab", u""}));
}

TEST_F(PreprocessorTest, CommentsBecomeOneLineBreak) {
  ASSERT_TRUE(preprocess(u"a=1/* note */b=2\r\n/* two\r\nlines */c=3\r\n"));
  // The comment that opens the second line leaves an empty line before c=3, and the line break
  // inside it disappears with it.
  EXPECT_EQ(lines(), (std::vector<Text>{u"a=1", u"b=2", u"", u"c=3", u""}));
}

TEST_F(PreprocessorTest, CommentMarksThatShareAStar) {
  // "/*/" opens and closes at once; in "*/*" the end mark comes first but
  // shares its star with the start mark, and the comment between is empty.
  ASSERT_TRUE(preprocess(u"a=/*/bb\r\nc=x*/*yy\r\n"));
  // In the second line only the slash between the two stars gives way to the break, so both stars
  // survive.
  EXPECT_EQ(lines(), (std::vector<Text>{u"a=", u"bb", u"c=x*", u"*yy", u""}));
}

TEST_F(PreprocessorTest, ManyCommentsAreRemovedInOneCopy) {
  Text program;
  for (int i = 0; i < 20000; ++i) program += u"a+1 /* count */\r\n";
  ASSERT_TRUE(preprocess(program));
  const std::vector<Text> result = lines();
  // Each of the 20000 lines splits into "a+1 " and an empty rest, and the text after the last
  // break adds one: 40001.
  ASSERT_EQ(result.size(), 40001u);
  EXPECT_EQ(result[0], u"a+1 ");
  EXPECT_EQ(result[1], u"");
}

TEST_F(PreprocessorTest, CommentMarksWithoutTheirPartner) {
  EXPECT_FALSE(preprocess(u"a=1 /* open\r\n"));
  EXPECT_EQ(onlyMessage(), message::kCommentEndMissing);
  fake.dialogs.boxes.clear();
  EXPECT_FALSE(preprocess(u"a=1 */\r\n"));
  EXPECT_EQ(onlyMessage(), message::kCommentStartMissing);
}

TEST_F(PreprocessorTest, NestedCommentLeavesAnEndMarkWithoutStart) {
  EXPECT_FALSE(preprocess(u"/* a /* b */ c */\r\n"));
  EXPECT_EQ(onlyMessage(), message::kCommentStartMissing);
}

TEST_F(PreprocessorTest, EndMarkBeforeTheFirstStartIsReportedNotDoubled) {
  EXPECT_FALSE(preprocess(u"x */ y /* z\r\n"));
  EXPECT_EQ(onlyMessage(), message::kCommentStartMissing);
}

TEST_F(PreprocessorTest, VerticalBarSplitsLines) {
  ASSERT_TRUE(preprocess(u"a=1|b=2|msg(x|y)\r\n"));
  EXPECT_EQ(lines(), (std::vector<Text>{u"a=1", u"b=2", u"msg(x", u"y)", u""}));
}

// The declaration line gives way to one CR before its own line break, so it
// leaves two empty lines.
TEST_F(PreprocessorTest, MacroReplacesItsNameEverywhere) {
  ASSERT_TRUE(preprocess(u"## A 5\r\nmsg(A,aA)\r\n"));
  // The name is matched inside words and by exact case: aA becomes a5, its small a untouched.
  EXPECT_EQ(lines(), (std::vector<Text>{u"", u"", u"msg(5,a5)", u""}));
}

TEST_F(PreprocessorTest, MacroValueKeepsItsBlanks) {
  ASSERT_TRUE(preprocess(u"## X  two  \r\nmsg(X)\r\n"));
  // Only the first blank after the name separates it from the value. The second one and the two at
  // the end belong to the value.
  EXPECT_EQ(lines()[2], u"msg( two  )");
}

TEST_F(PreprocessorTest, CharacterAfterTheMarksIsAlwaysSkipped) {
  ASSERT_TRUE(preprocess(u"##AB 7\r\nmsg(AB)\r\n"));
  // A is the skipped character, so the macro's name is B and AB becomes A7.
  EXPECT_EQ(lines()[2], u"msg(A7)");
}

TEST_F(PreprocessorTest, MacroOnTheLastLineGetsTheMarginBlank) {
  ASSERT_TRUE(preprocess(u"msg(V)\r\n## V 1"));
  // The declaration may follow its use. Being the last line, it takes the margin blank into its
  // value, which is "1 " and not "1".
  EXPECT_EQ(lines()[0], u"msg(1 )");
}

TEST_F(PreprocessorTest, NameThatTheValueFormsAgainIsReplacedAgain) {
  // "ab" becomes "b", which forms "ab" with the "a" before it.
  ASSERT_TRUE(preprocess(u"## ab b\r\nmsg(aab)\r\n"));
  EXPECT_EQ(lines()[2], u"msg(b)");
}

TEST_F(PreprocessorTest, MacrosApplyInOrder) {
  ASSERT_TRUE(preprocess(u"## P Q\r\n## Q R\r\nmsg(P)\r\n"));
  // P becomes Q, and the second macro then turns that Q into R. Each declaration leaves two empty
  // lines, so the message is at index 4.
  EXPECT_EQ(lines()[4], u"msg(R)");
}

TEST_F(PreprocessorTest, MacroMessages) {
  // A later declaration may not contain an earlier name, as in ## B A, while the reverse order of
  // the test above is accepted. In "##  A 1" the first blank is skipped and the second ends the
  // name at once, leaving it empty. A value containing its own name would be replaced without end.
  const struct {
    const char16_t* program;
    const char16_t* line;  // the store line the message shows
    TextView text;
  } cases[] = {
      {u"a=1\r\nmsg(x)##\r\n", u"msg(x)##", message::kMacroNoData},
      {u"## A 1\r\n## B A\r\n", u"## B A", message::kMacroOverlap},
      {u"## ABC\r\n", u"## ABC", message::kMacroNoBlank},
      {u"##  A 1\r\n", u"##  A 1", message::kMacroNoName},
      {u"## A xAx\r\nmsg(A)\r\n", u"## A xAx", message::kMacroSelf},
  };
  for (const auto& c : cases) {
    fake.dialogs.boxes.clear();
    EXPECT_FALSE(preprocess(c.program)) << toUtf8(c.program);
    // The store line carries the margin of blanks when it is the first.
    const Text shown = onlyMessage();
    EXPECT_NE(shown.find(macroMessage(c.line, c.text)), Text::npos) << toUtf8(shown);
  }
}

TEST_F(PreprocessorTest, FirstLineMacroMessageShowsTheMargin) {
  EXPECT_FALSE(preprocess(u"## ABC\r\n"));
  // The margin before the first line is ten blanks, and the message shows them as they stand in
  // the store.
  EXPECT_EQ(onlyMessage(), macroMessage(u"          ## ABC", message::kMacroNoBlank));
}

TEST_F(PreprocessorTest, SubroutineIsTakenOutAndCalled) {
  ASSERT_TRUE(preprocess(u"sub_greet{\r\nmsg(hi,t)\r\n}\r\n%:greet:%\r\nbell\r\n"));
  // The declaration leaves one empty line. The body keeps the breaks next to its braces, so the
  // call expands to an empty line, the message and another empty line. The table is filled from
  // index 1.
  EXPECT_EQ(lines(), (std::vector<Text>{u"", u"", u"msg(hi,t)", u"", u"bell", u""}));
  EXPECT_EQ(state.SubNames[1], u"greet");
  EXPECT_EQ(state.SubBodies[1], u"\r\nmsg(hi,t)\r\n");
}

TEST_F(PreprocessorTest, AnyLetterCaseFormOfTheKeywordDeclares) {
  ASSERT_TRUE(preprocess(u"SuB_x{bell}\r\n%:x:%\r\n"));
  EXPECT_EQ(state.SubNames[1], u"x");
  EXPECT_EQ(lines(), (std::vector<Text>{u"", u"bell", u""}));
}

TEST_F(PreprocessorTest, BlankBeforeTheBraceBelongsToTheName) {
  EXPECT_FALSE(preprocess(u"sub_hello {bell}\r\n%:hello:%\r\n"));
  // The declared name is "hello " with its blank, so the call for "hello" finds nothing.
  EXPECT_EQ(onlyMessage(), u"hello" + Text(message::kSubUndefined));
}

TEST_F(PreprocessorTest, CallsInsideBodiesExpandInLaterRounds) {
  ASSERT_TRUE(preprocess(u"sub_a{%:b:%}\r\nsub_b{bell}\r\n%:a:%\r\n"));
  // The call of a first becomes the call of b, which only the next round turns into bell. The
  // order of the declarations does not matter.
  EXPECT_EQ(lines(), (std::vector<Text>{u"", u"", u"bell", u""}));
}

TEST_F(PreprocessorTest, EmptyCallIsRemovedWhileSlotsAreFree) {
  ASSERT_TRUE(preprocess(u"ab%::%cd\r\n"));
  // An empty name brings no message about an undefined subroutine; the call vanishes and its
  // neighbours join on one line.
  EXPECT_EQ(lines()[0], u"abcd");
}

TEST_F(PreprocessorTest, FortySubroutinesAreAcceptedAndNotMore) {
  Text program;
  for (int i = 1; i <= 40; ++i) program += u"sub_s" + ascii(std::to_string(i)) + u"{bell}\r\n";
  ASSERT_TRUE(preprocess(program));
  EXPECT_TRUE(fake.dialogs.boxes.empty());
  // The first call left forty names in the state. They are cleared so that the second program
  // fails on its forty-first declaration and not on a name already taken.
  state.SubNames = {};
  program += u"sub_extra{bell}\r\n";
  EXPECT_FALSE(preprocess(program));
  EXPECT_EQ(onlyMessage(), message::kSubTooMany);
}

TEST_F(PreprocessorTest, SubroutineMessages) {
  // The marks count wherever they stand, even inside a statement: sub_total in a message's
  // argument is taken for a declaration without its end. In %:% the two call marks share one
  // colon, which is reported as misuse.
  const struct {
    const char16_t* program;
    Text text;
  } cases[] = {
      {u"sub_a{bell}\r\nsub_a{beep}\r\n",
       Text(message::kSubPrefix) + u"a" + Text(message::kSubTwice)},
      {u"msg(sub_total)\r\n", Text(message::kSubEndMissing)},
      {u"msg(})\r\n", Text(message::kSubStartMissing)},
      {u"sub_a bell}\r\n", Text(message::kBraceMisuse)},
      {u"{sub_a}\r\n", Text(message::kBraceMisuse)},
      {u"%:nothing:%\r\n", u"nothing" + Text(message::kSubUndefined)},
      {u"%:open\r\n", Text(message::kCallEndMissing)},
      {u"close:%\r\n", Text(message::kCallStartMissing)},
      {u"%:%\r\n", Text(message::kBraceMisuse)},
  };
  for (const auto& c : cases) {
    fake.dialogs.boxes.clear();
    state.SubNames = {};
    state.SubBodies = {};
    EXPECT_FALSE(preprocess(c.program)) << toUtf8(c.program);
    EXPECT_EQ(onlyMessage(), c.text) << toUtf8(c.program);
  }
}

// A declaration whose first "}" stands before its "{" gets its name cut and
// checked against the table before its body is cut, so a name declared
// twice and a full table are reported as such.
TEST_F(PreprocessorTest, NameIsCheckedBeforeTheBodyIsCut) {
  Text forty;
  for (int i = 1; i <= 40; ++i) forty += u"sub_s" + ascii(std::to_string(i)) + u"{bell}\r\n";
  // The stray brace in msg(x}) stands before the last declaration's opening brace. The first two
  // programs still report the name or the full table; only the third, with a new name and free
  // slots, gets as far as the brace message.
  const struct {
    Text program;
    Text text;
  } cases[] = {
      {u"sub_a{bell}\r\nmsg(x})\r\nsub_a{beep}\r\n",
       Text(message::kSubPrefix) + u"a" + Text(message::kSubTwice)},
      {forty + u"msg(x})\r\nsub_extra{beep}\r\n", Text(message::kSubTooMany)},
      {u"msg(x})\r\nsub_a{beep}\r\n", Text(message::kBraceMisuse)},
  };
  for (const auto& c : cases) {
    fake.dialogs.boxes.clear();
    state.SubNames = {};
    state.SubBodies = {};
    EXPECT_FALSE(preprocess(c.program));
    EXPECT_EQ(onlyMessage(), c.text) << toUtf8(c.program.substr(c.program.size() - 30));
  }
}

TEST_F(PreprocessorTest, RecursiveSubroutinesAreReportedNotExpandedForever) {
  // A body that is only its own call, one with other text before that call, and two subroutines
  // that call each other.
  const char16_t* programs[] = {u"sub_r{%:r:%}\r\n%:r:%\r\n", u"sub_r{bell\r\n%:r:%}\r\n%:r:%\r\n",
                                u"sub_p{%:q:%}\r\nsub_q{x%:p:%}\r\n%:p:%\r\n"};
  for (const char16_t* program : programs) {
    fake.dialogs.boxes.clear();
    state.SubNames = {};
    state.SubBodies = {};
    EXPECT_FALSE(preprocess(program)) << toUtf8(program);
    const Text shown = onlyMessage();
    EXPECT_NE(shown.find(message::kSubSelf), Text::npos) << toUtf8(shown);
  }
}

TEST_F(PreprocessorTest, StoreHoldsTheMarginTextAfterAMacroFailure) {
  EXPECT_FALSE(preprocess(u"## ABC\r\n"));
  // The store keeps the text as written before the macros: ten blanks in front, the program, then
  // the margin blank and a final line break.
  EXPECT_EQ(fake.files.store(), u"          ## ABC\r\n \r\n");
}

TEST_F(PreprocessorTest, UnwritableStoreIsReportedWithItsPath) {
  fake.files.storeWritable = false;
  EXPECT_FALSE(preprocess(u"bell\r\n"));
  EXPECT_EQ(onlyMessage(), u"/win/trnce.dat\r\r" + Text(message::kStoreNotWritten));
}

// The store lives in the Windows directory as the platform reports it, however
// long: a cut one would be another folder.
TEST_F(PreprocessorTest, StoreIsInTheWholeWindowsDirectory) {
  // The length counts the leading slash. The folder changes after the fixture has built the store,
  // so the path must be taken from the platform at each run; clearing the files first leaves
  // exactly one entry to compare.
  for (const size_t length : {144u, 145u, 300u}) {
    fake.files.files.clear();
    fake.files.windowsFolder = u"/" + Text(length - 1, u'w');
    ASSERT_TRUE(preprocess(u"bell\r\n"));
    const Text expected = fake.files.windowsFolder + u"/trnce.dat";
    ASSERT_EQ(fake.files.files.size(), 1u) << length;
    EXPECT_EQ(fake.files.files.begin()->first, expected) << length;
  }
}

}  // namespace
}  // namespace wendro::testing
