// Program files: which encoding their bytes are read in, the text they give, the bytes a text
// is written as, and the characters that the code page cannot store.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "host/Cp932.h"
#include "host/ProgramFile.h"
#include "host/posix/ProgramFileReader.h"

namespace wendro {
namespace {

constexpr ProgramEncoding kCp932 = ProgramEncoding::Cp932;
constexpr ProgramEncoding kUtf8 = ProgramEncoding::Utf8;
constexpr ProgramEncoding kMarked = ProgramEncoding::Utf8WithMark;

struct EncodingCase {
  const char* name;
  std::string bytes;
  ProgramEncoding encoding;
  Text text;  // the program text read, line ends as CR LF
};

const EncodingCase kEncodingCases[] = {
    {"empty", "", kCp932, u""},
    {"ASCII", "bell\nmsg(a)\r\n", kCp932, u"bell\r\nmsg(a)\r\n"},
    {"UTF-8 with kana and kanji", "msg(\xe3\x81\x8b\xe6\xbc\xa2)\n", kUtf8, u"msg(か漢)\r\n"},
    {"UTF-8 with an emoji", "msg(\xf0\x9f\x98\x80)", kUtf8, u"msg(\U0001F600)"},
    {"UTF-8 after a byte-order mark", "\xef\xbb\xbfmsg(\xe3\x81\x8b)\r\n", kMarked, u"msg(か)\r\n"},
    {"a byte-order mark before ASCII",
     "\xef\xbb\xbf"
     "bell\r",
     kMarked, u"bell\r\n"},
    // After the mark the file is UTF-8, whatever follows: a byte that is none reads as U+FFFD.
    {"a byte-order mark before a bad byte", "\xef\xbb\xbf\x93\xfa", kMarked, u"\uFFFD\uFFFD"},
    {"CP932 kana and kanji", "msg(\x82\xa9\x8a\xbf)\r\n", kCp932, u"msg(か漢)\r\n"},
    {"CP932 half-width kana", "msg(\xb1\xb2\xb3)\r\n", kCp932, u"msg(ｱｲｳ)\r\n"},
    // The one miss of the rule: CP932 whose bytes are also UTF-8 ("ﾃｽ" is "ý").
    {"CP932 that is valid UTF-8", "msg(\xc3\xbd)\r\n", kUtf8, u"msg(\u00fd)\r\n"},
    {"an overlong form", "msg(\xc0\xaf)", kCp932, u"msg(ﾀｯ)"},
    {"a surrogate", "a\xed\xa0\x80", kCp932, decodeCp932("a\xed\xa0\x80")},
    {"past U+10FFFF", "a\xf4\x90\x80\x80", kCp932, decodeCp932("a\xf4\x90\x80\x80")},
    {"a sequence cut short", "msg(\xe3\x81)", kCp932, decodeCp932("msg(\xe3\x81)")},
    {"a lone continuation byte",
     "a\x80"
     "b",
     kCp932,
     u"a\uFFFD"
     u"b"},
};

TEST(ProgramFile, TheEncodingRuleOnATableOfFiles) {
  for (const EncodingCase& c : kEncodingCases) {
    EXPECT_EQ(programEncoding(c.bytes), c.encoding) << c.name;
    const ProgramText read = programText(c.bytes);
    EXPECT_EQ(read.encoding, c.encoding) << c.name;
    EXPECT_EQ(read.text, c.text) << c.name;
  }
}

TEST(ProgramFile, TheRunnersReaderTakesTheSameRule) {
  for (const EncodingCase& c : kEncodingCases) {
    const int fd = memfd_create("program", MFD_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, c.bytes.data(), c.bytes.size()), static_cast<ssize_t>(c.bytes.size()));
    std::string problem;
    const auto text = readProgramFile("/proc/self/fd/" + std::to_string(fd), problem);
    close(fd);
    ASSERT_TRUE(text.has_value()) << c.name << ": " << problem;
    EXPECT_EQ(*text, c.text) << c.name;
  }
}

TEST(ProgramFile, WritesTheBytesOfEachEncodingAndReadsThemBack) {
  const Text text = u"msg(か漢ｱ)\r\nmsg(\U0001F600)\r\n";
  const struct {
    ProgramEncoding encoding;
    std::string bytes;
  } cases[] = {
      {kCp932, "msg(\x82\xa9\x8a\xbf\xb1)\r\nmsg(?)\r\n"},
      {kUtf8, "msg(\xe3\x81\x8b\xe6\xbc\xa2\xef\xbd\xb1)\r\nmsg(\xf0\x9f\x98\x80)\r\n"},
      {kMarked,
       "\xef\xbb\xbfmsg(\xe3\x81\x8b\xe6\xbc\xa2\xef\xbd\xb1)\r\nmsg(\xf0\x9f\x98\x80)\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encodedProgram(text, c.encoding), c.bytes) << toUtf8(encodingName(c.encoding));
    if (c.encoding != kCp932) {
      const ProgramText back = programText(c.bytes);
      EXPECT_EQ(back.encoding, c.encoding);
      EXPECT_EQ(back.text, text);
    }
  }
  EXPECT_EQ(encodingName(kCp932), u"CP932");
  EXPECT_EQ(encodingName(kUtf8), u"UTF-8");
  EXPECT_EQ(encodingName(kMarked), u"UTF-8 (BOM)");
}

TEST(ProgramFile, NamesTheFirstCharacterOfEachLineThatTheCodePageCannotHold) {
  // ① and ～ are CP932's; é, the emoji and € are not.
  const Text text = u"msg(①～)\r\nmsg(a\u00e9b\u00e9)\r\nbell\r\n\U0001F600x€\r\nmsg(漢)";
  const std::vector<UnstorableCharacter> expected = {
      {2, 6, u"\u00e9"},
      {4, 1, u"\U0001F600"},
  };
  EXPECT_EQ(unstorableCharacters(text), expected);
  EXPECT_EQ(unstorableCharacters(text, 1), std::vector<UnstorableCharacter>{expected.front()});
  EXPECT_TRUE(unstorableCharacters(u"msg(①)\r\nmsg(ｱ漢)\r\n").empty());
  // The column counts a surrogate pair as one character.
  const std::vector<UnstorableCharacter> after = unstorableCharacters(u"\U0001F600\U0001F600é");
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].column, 1);
  const std::vector<UnstorableCharacter> last = unstorableCharacters(u"a\r\nb\r\nc€");
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0], (UnstorableCharacter{3, 2, u"€"}));
}

TEST(ProgramFile, SaysWhereAndWhatTheCharacterIs) {
  EXPECT_EQ(unstorableText({4, 5, u"\U0001F600"}),
            u"5 文字目の「\U0001F600」(U+1F600) は Shift-JIS (CP932) で表せないため、"
            u"実行も EXE ﾌｧｲﾙの作成もできません。");
  EXPECT_NE(unstorableText({1, 12, u"\u00e9"}).find(u"12 文字目の「\u00e9」(U+00E9)"), Text::npos);
}

TEST(Utf8, ValidOnlyWhenWellFormedThroughout) {
  const struct {
    std::string bytes;
    bool valid;
  } cases[] = {
      {"", true},
      {"abc", true},
      {"\xc2\x80\xdf\xbf", true},                  // the two-byte bounds
      {"\xe0\xa0\x80\xef\xbf\xbf", true},          // the three-byte bounds
      {"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", true},  // U+10000 and U+10FFFF
      {"\xed\x9f\xbf\xee\x80\x80", true},          // either side of the surrogates
      {"\xc1\xbf", false},                         // overlong
      {"\xe0\x9f\xbf", false},                     // overlong
      {"\xf0\x8f\xbf\xbf", false},                 // overlong
      {"\xed\xa0\x80", false},                     // a surrogate
      {"\xf4\x90\x80\x80", false},                 // past U+10FFFF
      {"\xf8\x88\x80\x80\x80", false},             // five bytes
      {"\xe3\x81", false},                         // cut short at the end
      {"\xe3\x81x", false},                        // cut short
      {"\x80", false},                             // a continuation alone
  };
  for (const auto& c : cases)
    EXPECT_EQ(validUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace wendro
