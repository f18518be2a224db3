// DecodeProgram: records back into lines, and encoded texts that no build wrote.
#include <gtest/gtest.h>

#include <random>

#include "standalone/CodeTables.h"
#include "standalone/Decoder.h"

namespace wendro {
namespace {

const Text kSeparator(LineSeparatorCode);

// The character must be one of kCharacterList: for others characterIndex gives -1, which the cast
// would turn into an index far outside the table.
Text kanaCode(char16_t kana) {
  return Text(CharacterCodes[static_cast<size_t>(characterIndex(kana))].text());
}

// A separator stands before each record, not between them, so the first one adds no line end: the
// records a, empty and "b\tc\nd" are joined by two \r. A lone separator is one empty record and
// gives the same empty text as no input.
TEST(Decoder, GivesOneLineForEachRecord) {
  EXPECT_EQ(DecodeProgram(kSeparator + u"a" + kSeparator + kSeparator + u"b\tc\nd"),
            std::optional<Text>(u"a\r\rb\tc\nd"));
  EXPECT_EQ(DecodeProgram(u""), std::optional<Text>(u""));
  EXPECT_EQ(DecodeProgram(kSeparator), std::optional<Text>(u""));
}

TEST(Decoder, PutsBackEveryCharacterAndKeepsKeywordCodes) {
  Text encoded = kSeparator + Text(KeywordCodes[0].text());
  Text expected = Text(KeywordCodes[0].text());
  // The codes follow each other with nothing between them, so the decoder has to find where each
  // code of one or three characters ends.
  for (size_t i = 0; i < kCharacterList.size(); ++i) {
    encoded += CharacterCodes[i].text();
    expected += kCharacterList[i];
  }
  EXPECT_EQ(DecodeProgram(encoded), std::optional<Text>(expected));
}

TEST(Decoder, RefusesTextsThatNoBuildWrote) {
  const Text kana = kanaCode(u'あ');
  for (const Text& damaged : {
           Text(u"msg(x)"),                         // no separator first
           u"a" + kSeparator + u"b",                // text before the first record
           kSeparator + kana.substr(0, 2),          // a kana code cut short
           kSeparator + kana.substr(0, 1) + u"xy",  // a kana lead without digits
           kSeparator + kana.substr(0, 2) + kana.substr(2) +
               kSeparator.substr(0, 1),                                           // a lone lead
           kSeparator + code::kKanaLead + code::kDigits[10] + code::kDigits[10],  // no such kana
       }) {
    EXPECT_EQ(DecodeProgram(damaged), std::nullopt);
  }
}

TEST(Decoder, NeverFailsOnAnyTextButDecodesOrRefusesIt) {
  const Text alphabet = kSeparator + kanaCode(u'ン') + u"\x01\x02\x0e\x7f\x10\x1f" + u"ab あ\r\n";
  // The fixed seed gives the same texts in each run.
  std::mt19937 random(4);
  int decoded = 0;
  for (int round = 0; round < 2000; ++round) {
    // Starting with a separator keeps the texts from all being refused for lacking one.
    Text text = kSeparator;
    const size_t length = random() % 60;
    for (size_t i = 0; i < length; ++i) text.push_back(alphabet[random() % alphabet.size()]);
    const std::optional<Text> program = DecodeProgram(text);
    if (!program) continue;
    ++decoded;
    // No lead may be left in a decoded program: each one was either part of a whole code or a
    // reason to refuse.
    EXPECT_EQ(program->find(code::kSeparatorLead), Text::npos);
    EXPECT_EQ(program->find(code::kKanaLead), Text::npos);
  }
  // Without this, a decoder that refused every text would pass, since the checks above would be
  // skipped.
  EXPECT_GT(decoded, 100);
}

}  // namespace
}  // namespace wendro
