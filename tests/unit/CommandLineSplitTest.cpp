// Splitting command lines into program and arguments by the Windows rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/posix/CommandLine.h"

namespace wendro {
namespace {

struct SplitCase {
  const char16_t* line;
  std::vector<std::string> parts;
};

class CommandLineSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(CommandLineSplit, FollowsTheRules) {
  EXPECT_EQ(splitCommandLine(GetParam().line), GetParam().parts) << toUtf8(GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineSplit,
    testing::Values(SplitCase{u"", {}}, SplitCase{u"   \t ", {}},
                    SplitCase{u"notepad readme.txt", {"notepad", "readme.txt"}},
                    SplitCase{u"  notepad   readme.txt  ", {"notepad", "readme.txt"}},
                    SplitCase{u"a\tb", {"a", "b"}},
                    // Quotes keep blanks and are removed.
                    SplitCase{u"p \"a b\" c", {"p", "a b", "c"}},
                    SplitCase{u"p \"abc\" d e", {"p", "abc", "d", "e"}},
                    SplitCase{u"p a\"b c\"d", {"p", "ab cd"}}, SplitCase{u"p \"\"", {"p", ""}},
                    SplitCase{u"p a \"\" b", {"p", "a", "", "b"}},
                    SplitCase{u"p \"open to the end", {"p", "open to the end"}},
                    // Backslashes not before a quote are literal.
                    SplitCase{u"p a\\\\\\b d\"e f\"g h", {"p", "a\\\\\\b", "de fg", "h"}},
                    SplitCase{u"p c:\\temp\\ x", {"p", "c:\\temp\\", "x"}},
                    // 2n+1 backslashes before a quote: n backslashes and a literal quote.
                    SplitCase{u"p a\\\"b c d", {"p", "a\"b", "c", "d"}},
                    SplitCase{u"p a\\\\\\\"b c d", {"p", "a\\\"b", "c", "d"}},
                    // 2n backslashes before a quote: n backslashes, the quote delimits.
                    SplitCase{u"p a\\\\\"b c\" d e", {"p", "a\\b c", "d", "e"}},
                    SplitCase{u"p a\\\\\\\\\"b c\" d e", {"p", "a\\\\b c", "d", "e"}},
                    SplitCase{u"p \"c:\\dir\\\\\" x", {"p", "c:\\dir\\", "x"}},
                    // "" inside a quoted stretch is one literal quote and stays quoted.
                    SplitCase{u"p a\"b\"\" c d", {"p", "ab\" c d"}},
                    SplitCase{u"p \"say \"\"hi\"\"\" x", {"p", "say \"hi\"", "x"}},
                    // Outside quotes "" is an empty quoted stretch.
                    SplitCase{u"p a\"\"b", {"p", "ab"}},
                    // The program part: quotes toggle, backslashes are plain.
                    SplitCase{u"\"c:\\program files\\x.exe\" -a",
                              {"c:\\program files\\x.exe", "-a"}},
                    SplitCase{u"c:\\dir\\\"x y\" z", {"c:\\dir\\x y", "z"}},
                    SplitCase{u"sh -c \"echo x > made.txt\"", {"sh", "-c", "echo x > made.txt"}},
                    // Non-ASCII text passes through as UTF-8.
                    SplitCase{u"p \"ﾌｧｲﾙ 名\"", {"p", "ﾌｧｲﾙ 名"}}));

struct JoinCase {
  std::vector<std::string> arguments;
  const char16_t* line;
};

class CommandLineJoin : public testing::TestWithParam<JoinCase> {};

TEST_P(CommandLineJoin, QuotesWhatNeedsItAndSplitsBack) {
  const Text line = joinCommandLine(GetParam().arguments);
  EXPECT_EQ(line, GetParam().line);
  std::vector<std::string> parts = splitCommandLine(u"program " + line);
  parts.erase(parts.begin());
  EXPECT_EQ(parts, GetParam().arguments) << toUtf8(line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineJoin,
    testing::Values(JoinCase{{}, u""}, JoinCase{{"one"}, u"one"},
                    JoinCase{{"-style", "fusion", "x.prg"}, u"-style fusion x.prg"},
                    JoinCase{{"two words", "tab\there"}, u"\"two words\" \"tab\there\""},
                    JoinCase{{"", "x"}, u"\"\" x"}, JoinCase{{"c:\\dir\\"}, u"c:\\dir\\"},
                    // Backslashes are doubled only before a quote, the closing one included.
                    JoinCase{{"c:\\my dir\\"}, u"\"c:\\my dir\\\\\""},
                    JoinCase{{"say \"hi\""}, u"\"say \\\"hi\\\"\""},
                    JoinCase{{"a\\\"b"}, u"\"a\\\\\\\"b\""},
                    JoinCase{{"あいう", "ﾌｧｲﾙ 名"}, u"あいう \"ﾌｧｲﾙ 名\""}));

}  // namespace
}  // namespace wendro
