// Random programs built and decoded: the decoded program is the preprocessed program of a run,
// less what the builder leaves out, whatever the program holds.
#include <gtest/gtest.h>

#include <random>

#include "engine/TextCase.h"
#include "host/Cp932.h"
#include "standalone/CodeTables.h"
#include "unit/BuiltProgram.h"
#include "unit/EngineFixture.h"

namespace wendro::testing {
namespace {

const Text kPieces[] = {
    // Statements, in the cases programs write them.
    u"msg(", u"MSG(", u"Msg(", u"bell", u"drwline(", u"drwcircle(", u"printpic(", u"writescr(",
    u"go/(i=1,3,1)", u"/back", u"if/(", u"/endif", u"/elseif(", u"/elseall", u"day", u"copy",
    u"/end", u"/restart", u"!reboot", u"!down", u"change(", u"screen(", u"scrfcolor(",
    u"centertext(", u"inputbox(", u"strlen(", u"random(", u"/bp", u"/BP", u"erase",
    // Assignment, arithmetic and expansion.
    u"a=", u"B=", u"c+", u"d-1", u"*", u"/", u";", u"%m", u"%a", u"%r", u"$a", u"$$", u"%%", u"%(",
    u"%)", u"%,", u"(", u")", u"$", u",", u"%", u"=",
    // Kana: the listed ones, the voiced and small ones left as they are.
    u"あいうえお", u"かきくけこ", u"さしすせそ", u"たちつてと", u"なにぬねの", u"はひふへほ",
    u"まみむめも", u"やゆよ", u"らりるれろ", u"わをん", u"だぢづでど", u"アイウエオ", u"カキクケコ",
    u"サシスセソ", u"タチツテト", u"ナニヌネノ", u"ハヒフヘホ", u"マミムメモ", u"ヤユヨ",
    u"ラリルレロ", u"ワヲン", u"ダヂヅデド", u"がばぱ", u"ガバパヴ", u"ぁゃっ", u"ァャッ", u"ー",
    u"あ", u"ン", u"(あ)", u"(,)",
    // Latin and other Japanese text, blanks and tabs, line ends.
    u"Hello", u"WORLD", u"x", u"42", u"-3.5", u"漢字", u"日本語", u"、。「」", u"ＡＢＣ", u"ｱｲｳｶﾞ",
    u"～", u" ", u"  ", u"\t", u"\r\n", u"\r\n", u"\r\n", u"\r\n  "};

// The preprocessor's marks, which often make a program that the run refuses.
const Text kMarks[] = {u"|", u"/*", u"*/", u"/* c */", u"sub_", u"{", u"}", u"%:", u":%", u"##"};

const Text kDeclarations[] = {u"## QX 17\r\n", u"## KANA かな\r\n",
                              u"sub_one{\r\nmsg(ひとつ,t)\r\n}\r\n",
                              u"sub_two{\r\na=ふた\r\n%:one:%\r\n}\r\n"};
const Text kCalls[] = {u"%:one:%", u"%:two:%", u"QX", u"KANA"};

// A program of random pieces, sometimes with declarations first and calls of them, ending
// with a line end.
Text randomProgram(std::mt19937& random) {
  Text program;
  const bool declared = random() % 3 == 0;
  if (declared) {
    for (const Text& declaration : kDeclarations) program += declaration;
  }
  const size_t pieces = 1 + random() % 40;
  for (size_t i = 0; i < pieces; ++i) {
    if (declared && random() % 12 == 0) {
      program += kCalls[random() % std::size(kCalls)];
    } else if (random() % 40 == 0) {
      program += kMarks[random() % std::size(kMarks)];
    } else {
      program += kPieces[random() % std::size(kPieces)];
    }
  }
  return program + u"\r\n";
}

// What the runtime must get back: the lines that a run of the program executes, less the empty
// ones and those with "/bp" and no keyword; a line with a keyword has the keyword's code in
// place of its first characters, a line without one is in lower case.
Text expectedProgram(const Text& preprocessed) {
  Text expected;
  bool first = true;
  size_t start = 1;  // the text starts with a CR
  while (start <= preprocessed.size()) {
    size_t end = preprocessed.find(u'\r', start);
    if (end == Text::npos) end = preprocessed.size();
    const Text line = preprocessed.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    Text lower = line;
    lowerCaseInPlace(lower);
    const int keyword = findBuildKeyword(lower);
    Text kept;
    if (keyword >= 0) {
      const TextView code = keywordCode(static_cast<Keyword>(keyword)).text();
      kept = Text(code) + line.substr(code.size());
    } else if (lower.find(u"/bp") != Text::npos) {
      continue;
    } else {
      kept = lower;
    }
    if (!first) expected += u'\r';
    expected += kept;
    first = false;
  }
  return expected;
}

class BuildRoundTrip : public EngineTest {};

TEST_F(BuildRoundTrip, DecodingGivesBackThePreprocessedProgram) {
  std::mt19937 random(1966);
  int built = 0;
  for (int round = 0; round < 5000; ++round) {
    const Text program = randomProgram(random);
    SCOPED_TRACE(toUtf8(program));
    // The run's preprocessing, with its messages.
    fake.dialogs.boxes.clear();
    const std::optional<Text> preprocessedText = engine.PreprocessProgram(program);
    const bool preprocessed = preprocessedText.has_value();
    const std::vector<Text> runMessages = messages();
    const Text runText = preprocessedText.value_or(Text());
    engine.EndRun();
    // The build, with its own.
    fake.dialogs.boxes.clear();
    const bool encoded = EncodeProgram(program, fake.files, fake.dialogs);
    ASSERT_EQ(encoded, preprocessed);
    if (!encoded) {
      // The same messages; a line shown from the start of the text has the run's margin.
      const std::vector<Text> buildMessages = messages();
      ASSERT_EQ(buildMessages.size(), runMessages.size());
      for (size_t i = 0; i < runMessages.size(); ++i) {
        const Text& shown = buildMessages[i];
        EXPECT_TRUE(runMessages[i] == shown || runMessages[i] == Text(10, u' ') + shown)
            << toUtf8(shown);
      }
      continue;
    }
    ++built;
    EXPECT_TRUE(messages().empty());
    // Through the encoded file's code page and back.
    const Text store = fake.files.store();
    std::optional<size_t> unmappable;
    const Text file = decodeCp932(encodeCp932(store, &unmappable));
    ASSERT_FALSE(unmappable.has_value());
    for (const char16_t c : kCharacterList) ASSERT_EQ(file.find(c), Text::npos);
    const std::optional<Text> decoded = DecodeProgram(TextView(file).substr(0, file.size() - 2));
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(*decoded, expectedProgram(runText));
  }
  // Most programs build; those that do not are refused by the run as well.
  EXPECT_GT(built, 3000);
}

}  // namespace
}  // namespace wendro::testing
