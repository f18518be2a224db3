// The code tables: what the encoding relies on, checked on the tables as they are.
#include <gtest/gtest.h>

#include <set>

#include "engine/Expander.h"
#include "engine/Keyword.h"
#include "engine/Skeleton.h"
#include "engine/TextCase.h"
#include "fake/FakeHost.h"
#include "host/Cp932.h"
#include "host/posix/PosixFileSystem.h"
#include "standalone/CodeTables.h"

namespace wendro::testing {
namespace {

// Every code of the three tables.
std::vector<Text> allCodes() {
  std::vector<Text> codes;
  for (const Code& code : CharacterCodes) codes.emplace_back(code.text());
  for (const Code& code : KeywordCodes) codes.emplace_back(code.text());
  codes.emplace_back(LineSeparatorCode);
  return codes;
}

TEST(CodeTables, CharacterListIsThePunctuationAndTheKanaInOrder) {
  ASSERT_EQ(kCharacterList.size(), 108u);
  EXPECT_EQ(kCharacterList.substr(0, 6), u"()$,%=");
  EXPECT_EQ(kCharacterList.substr(6, 5), u"あいうえお");
  EXPECT_EQ(kCharacterList.substr(6 + 46, 5), u"だぢづでど");
  EXPECT_EQ(kCharacterList.substr(57, 5), u"アイウエオ");
  EXPECT_EQ(kCharacterList.substr(57 + 46, 5), u"ダヂヅデド");
  // Other voiced kana and small kana are left as they are.
  for (const char16_t c : TextView(u"がばぱぁゃっガバパァャッヴ")) EXPECT_EQ(characterIndex(c), -1);
  for (size_t i = 0; i < kCharacterList.size(); ++i) {
    EXPECT_EQ(characterIndex(kCharacterList[i]), static_cast<int>(i));
  }
}

TEST(CodeTables, CharacterCodesAreOneCharacterForPunctuationAndThreeForKana) {
  ASSERT_EQ(CharacterCodes.size(), 108u);
  for (size_t i = 0; i < CharacterCodes.size(); ++i) {
    EXPECT_EQ(CharacterCodes[i].text().size(), i < 6 ? 1u : 3u) << i;
  }
}

TEST(CodeTables, EveryCodeOfATableDiffersFromTheOthers) {
  std::set<Text> characters;
  for (const Code& code : CharacterCodes) characters.emplace(code.text());
  EXPECT_EQ(characters.size(), 108u);
  std::set<Text> keywords;
  for (const Code& code : KeywordCodes) keywords.emplace(code.text());
  EXPECT_EQ(keywords.size(), 65u);
  for (const Text& code : keywords) EXPECT_EQ(characters.count(code), 0u);
}

TEST(CodeTables, EachBuiltKeywordHasACodeAsLongAsItself) {
  ASSERT_EQ(KeywordCodes.size(), 65u);
  int coded = 0;
  for (const KeywordRow& row : kKeywords) {
    if (row.buildRank == 0) continue;
    ++coded;
    const TextView code = keywordCode(row.keyword).text();
    EXPECT_EQ(code.size(), row.text.size()) << toUtf8(row.text);
    EXPECT_EQ(keywordCodeAtStart(Text(code) + u"(x)"), static_cast<int>(row.keyword));
    // A code cut short, or one with another ending, is no code.
    EXPECT_EQ(keywordCodeAtStart(code.substr(0, code.size() - 1)), -1);
    Text changed(code);
    changed.back() = u'x';
    EXPECT_EQ(keywordCodeAtStart(changed), -1);
  }
  EXPECT_EQ(coded, 65);
  EXPECT_EQ(keywordCodeAtStart(u"msg(x)"), -1);
  EXPECT_EQ(keywordCodeAtStart(u""), -1);
}

TEST(CodeTables, SeparatorIsThreeCharactersInsideNoOtherCode) {
  ASSERT_EQ(LineSeparatorCode.size(), 3u);
  for (const Code& code : CharacterCodes) {
    EXPECT_EQ(code.text().find(LineSeparatorCode), TextView::npos);
  }
  for (const Code& code : KeywordCodes) {
    EXPECT_EQ(code.text().find(LineSeparatorCode), TextView::npos);
  }
}

TEST(CodeTables, SeparatorNeverFormsAcrossNeighbouringCodes) {
  // Every pair of codes side by side, and every code beside any character that program text
  // may hold (program text holding a code character is refused by the build).
  std::vector<Text> codes = allCodes();
  codes.pop_back();
  for (const Text& left : codes) {
    for (const Text& right : codes) {
      EXPECT_EQ((left + right).find(LineSeparatorCode), Text::npos);
    }
  }
  const char16_t lead = LineSeparatorCode[0];
  EXPECT_TRUE(isCodeCharacter(lead));
  for (const Text& code : codes) EXPECT_EQ(code.find(lead), Text::npos);
}

TEST(CodeTables, CodesHoldNoLineEndTabEscapeMarkOrUpperCase) {
  for (const Text& code : allCodes()) {
    for (const char16_t c : code) {
      EXPECT_NE(c, u'\r');
      EXPECT_NE(c, u'\n');
      EXPECT_NE(c, u'\t');
      EXPECT_NE(c, u'\0');
      EXPECT_NE(c, kEscapeMark);
      EXPECT_EQ(lowerUnit(c), c);
      EXPECT_TRUE(c < 0x20 || c == 0x7f) << static_cast<int>(c);
    }
  }
}

TEST(CodeTables, CodesHoldNoCharacterThatAPassOfTheSystemLooksFor) {
  // The listed characters, the preprocessor's and the expansion's marks, digits, blanks and
  // points (prepared lines rely on those), the operators.
  const Text looked = Text(kCharacterList) + u"|#{}:/*_;+-<>0123456789 .%$";
  for (const Text& code : allCodes()) {
    for (const char16_t c : code) EXPECT_EQ(looked.find(c), Text::npos);
  }
}

TEST(CodeTables, CodeCharactersAreExactlyThoseTheCodesUse) {
  std::set<char16_t> used;
  for (const Text& code : allCodes()) used.insert(code.begin(), code.end());
  for (char16_t c = 0; c < 0x3100; ++c)
    EXPECT_EQ(isCodeCharacter(c), used.count(c) == 1) << static_cast<int>(c);
}

TEST(CodeTables, CodesSurviveLowerCasingTheStoreTheCodePageAndExpansion) {
  Text all;
  for (const Text& code : allCodes()) all += code;
  Text lowered = all;
  lowerCaseInPlace(lowered);
  EXPECT_EQ(lowered, all);
  // Read back from the store and from the encoded file: one line, nothing changed.
  EXPECT_EQ(splitStoreLines(all + u"\r\n"), std::vector<Text>{all});
  std::optional<size_t> unmappable;
  EXPECT_EQ(decodeCp932(encodeCp932(all, &unmappable)), all);
  EXPECT_FALSE(unmappable.has_value());
  // A line that holds them expands to itself, and its parameters unescape to themselves.
  FakeHost fake;
  RunState state;
  state.WorkLine = all + u"%%(%)";
  ExpandLine(state, fake.host);
  Unescape(state.WorkLine);
  EXPECT_EQ(state.WorkLine, all + u"%()");
}

}  // namespace
}  // namespace wendro::testing
