// EncodeProgram: the lines built and left out, the keyword and character codes, the programs
// refused, and what the encoded file shows of the program.
#include <gtest/gtest.h>

#include <random>

#include "engine/Messages.h"
#include "engine/ProgramStore.h"
#include "engine/TextCase.h"
#include "standalone/CodeTables.h"
#include "standalone/StandaloneMessages.h"
#include "unit/BuiltProgram.h"
#include "unit/EngineFixture.h"

namespace wendro::testing {
namespace {

Text code(Keyword keyword) { return Text(keywordCode(keyword).text()); }

// The substitution as passes that each replace the first occurrence of every character of the
// list, repeated until a pass replaces nothing.
Text substitutedByPasses(Text text) {
  for (bool replaced = true; replaced;) {
    replaced = false;
    for (size_t i = 0; i < kCharacterList.size(); ++i) {
      const size_t at = text.find(kCharacterList[i]);
      if (at == Text::npos) continue;
      text.replace(at, 1, CharacterCodes[i].text());
      replaced = true;
    }
  }
  return text;
}

TEST(Substitution, OneScanGivesWhatRepeatedPassesGive) {
  const Text alphabet = Text(kCharacterList) + u"abcXYZ 09.+-*/;|#漢字ｱｶﾞがゃ\t";
  std::mt19937 random(9);
  for (int round = 0; round < 300; ++round) {
    Text text;
    const size_t length = random() % 200;
    for (size_t i = 0; i < length; ++i) text.push_back(alphabet[random() % alphabet.size()]);
    Text scanned;
    appendSubstituted(scanned, text);
    ASSERT_EQ(scanned, substitutedByPasses(text)) << toUtf8(text);
  }
}

class Build : public EngineTest {
 protected:
  // Encodes [program]; true when the build completed.
  bool build(const Text& program) { return EncodeProgram(program, fake.files, fake.dialogs); }
  // The encoded text in the store, decoded.
  Text decodedStore() {
    const Text store = fake.files.store();
    const std::optional<Text> decoded = DecodeProgram(TextView(store).substr(0, store.size() - 2));
    EXPECT_TRUE(decoded.has_value());
    return decoded.value_or(u"(damaged)");
  }
};

TEST_F(Build, LeavesOutEmptyOneCharacterMacroAndBreakpointLines) {
  ASSERT_TRUE(build(u"\r\nx\r\n   \r\n## A 5\r\nbell\r\n  /bp\r\nA=1\r\n/BP here\r\n"));
  EXPECT_EQ(decodedStore(), code(Keyword::Bell) + u"\r5=1");
  EXPECT_TRUE(messages().empty());
}

TEST_F(Build, KeepsTheCaseAfterAKeywordAndLowersLinesWithoutOne) {
  ASSERT_TRUE(build(u"MSG(Hello,Wendro)\r\nA=Hello ＡＢＣ\r\nPointScr(1,2)\r\n"));
  EXPECT_EQ(decodedStore(), code(Keyword::Msg) + u"(Hello,Wendro)\ra=hello ａｂｃ\r" +
                                code(Keyword::Pointscr) + u"(1,2)");
}

TEST_F(Build, TakesAKeywordAnywhereToStandAtTheStart) {
  // "day" inside a text makes a day line; the code takes the place of as many characters of the
  // program text as the keyword has, also when kana stand before it.
  ASSERT_TRUE(build(u"a=today\r\nあいmsg(x,t)\r\n(あ msg\r\n"));
  EXPECT_EQ(decodedStore(), code(Keyword::Day) + u"oday\r" + code(Keyword::Msg) + u"sg(x,t)\r" +
                                code(Keyword::Msg) + u"msg");
}

TEST_F(Build, SearchesKeywordsInTheBuildersOrder) {
  // /endif comes before msg in the builder's search, /back before everything.
  ASSERT_TRUE(build(u"msg(/endif)\r\n/endif /back\r\n"));
  EXPECT_EQ(decodedStore(), code(Keyword::Endif) + u"ndif)\r" + code(Keyword::Back) + u"f /back");
}

TEST_F(Build, GivesTwoBlanksToTheLastLine) {
  ASSERT_TRUE(build(u"a=5"));
  EXPECT_EQ(decodedStore(), u"a=5  ");
}

TEST_F(Build, ReadsTheLastLineAsARunDoes) {
  // A "}" that ends the text has the character after it; a macro declared on the last line has
  // the blank after its value.
  ASSERT_TRUE(build(u"sub_a{\r\nbell\r\n}"));
  ASSERT_TRUE(build(u"%:a:%\r\nsub_a{\r\nbell\r\n}"));
  EXPECT_EQ(decodedStore(), code(Keyword::Bell));
  ASSERT_TRUE(build(u"b=N\r\n## N 5"));
  EXPECT_EQ(decodedStore(), u"b=5 ");
  EXPECT_EQ(engine.PreprocessProgram(u"b=N\r\n## N 5"), Text(u"\rb=5 \r\r"));
}

TEST_F(Build, TwiceInARowGivesTheSameFileWithoutMessages) {
  const Text program = u"sub_hello{\r\nmsg(やあ,t)\r\n}\r\n%:hello:%\r\n## N 3\r\na=N\r\n";
  ASSERT_TRUE(build(program));
  const Text first = fake.files.store();
  ASSERT_TRUE(build(program));
  EXPECT_EQ(fake.files.store(), first);
  EXPECT_TRUE(messages().empty());
  // A run right after a build finds no subroutine declared before.
  run(program);
  EXPECT_EQ(messages(), std::vector<Text>{u"やあ"});
}

TEST_F(Build, LeavesARunInProgressItsState) {
  state().WorkLine = u"kept";
  state().SubNames[1] = u"running";
  ASSERT_TRUE(build(u"sub_other{\r\nbell\r\n}\r\n"));
  EXPECT_EQ(state().WorkLine, u"kept");
  EXPECT_EQ(state().SubNames[1], u"running");
}

TEST_F(Build, StopsAtAPreprocessorMessage) {
  EXPECT_FALSE(build(u"bell\r\n/* not closed\r\n"));
  EXPECT_EQ(messages(), std::vector<Text>{Text(message::kCommentEndMissing)});
  EXPECT_EQ(fake.files.writes, 0);
  EXPECT_FALSE(build(u"%:nothing:%\r\n"));
  EXPECT_EQ(messages().back(), u"nothing" + Text(message::kSubUndefined));
}

TEST_F(Build, RefusesAProgramHoldingACodeCharacterNamingItsLine) {
  EXPECT_FALSE(build(u"bell\r\nmsg(a\x07z,t)\r\n"));
  EXPECT_FALSE(build(u"a\nb\rc\x0f"));
  EXPECT_EQ(messages(),
            (std::vector<Text>{u" 2 行目：EXE ﾌｧｲﾙに使えない制御文字 U+0007 が含まれています",
                               u" 3 行目：EXE ﾌｧｲﾙに使えない制御文字 U+000F が含まれています"}));
  EXPECT_EQ(fake.dialogs.boxes[0].title, message::kBuildTitle);
  EXPECT_EQ(fake.files.writes, 0);
  // A tab, and the control characters that codes do not use, are built as they stand.
  ASSERT_TRUE(build(u"a=x\ty\x12\x1a\r\n"));
  EXPECT_EQ(decodedStore(), u"a=x\ty\x12\x1a");
}

TEST_F(Build, ReportsAStoreThatCannotBeWrittenWithItsPath) {
  fake.files.storeWritable = false;
  EXPECT_FALSE(build(u"bell\r\n"));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], ProgramStore(fake.files, fake.dialogs).path() + u"\r\r" +
                               Text(message::kStoreNotWritten));
}

TEST_F(Build, EncodedFileShowsNoKeywordAndNoListedCharacter) {
  const Text program =
      u"screen(2)\r\npointscr(20,20)\r\nwritescr(こんにちは、ウェンドロ)\r\ngo/(i=1,15,1)\r\n"
      u"drwcircle(320,240,$i0,$i)\r\n/back\r\nynbox(a,もう一度？,Wendro)\r\nif/($a=y)\r\n"
      u"/restart\r\n/elseall\r\nmsg(%m,おわり)\r\n/endif\r\nb=$a\r\nb+1\r\n";
  ASSERT_TRUE(build(program));
  Text lower = fake.files.store();
  lowerCaseInPlace(lower);
  for (const KeywordRow& row : kKeywords) {
    if (row.buildRank > 0) {
      EXPECT_EQ(lower.find(row.text), Text::npos) << toUtf8(row.text);
    }
  }
  for (const char16_t c : kCharacterList)
    EXPECT_EQ(lower.find(c), Text::npos) << toUtf8(Text(1, c));
}

}  // namespace
}  // namespace wendro::testing
