// The replacement of a macro's name in the whole text: the same as replacing
// the first occurrence and searching again from the start, until none is left;
// and the macro pass over all declarations in one scan: the same as replacing
// the macros one by one, in the order of their declarations.
#include <gtest/gtest.h>

#include <random>

#include "engine/MacroReplacement.h"
#include "engine/Preprocessor.h"
#include "fake/FakeHost.h"
#include "host/posix/PosixFileSystem.h"
#include "unit/BoundedChild.h"

namespace wendro {
namespace {

// The replacement as the macro pass describes it, one occurrence at a time;
// some texts keep being formed again, so it gives up after [most].
Text replacedOneByOne(Text text, const Text& name, const Text& value, long most,
                      long& substitutions) {
  for (size_t at = text.find(name); at != Text::npos && substitutions <= most;
       at = text.find(name)) {
    text.replace(at, name.size(), value);
    ++substitutions;
  }
  return text;
}

TEST(MacroReplacement, NamesThatValuesFormAgainAreReplacedToo) {
  const struct {
    const char16_t* text;
    const char16_t* name;
    const char16_t* value;
    const char16_t* replaced;
  } cases[] = {
      {u"aab", u"ab", u"b", u"b"},         {u"aaaab x aab", u"ab", u"b", u"b x b"},
      {u"A A", u"A", u"5", u"5 5"},        {u"xAx", u"A", u"", u"xx"},
      {u"abcabc", u"abc", u"ab", u"abab"}, {u"nothing", u"Q", u"1", u"nothing"},
  };
  for (const auto& c : cases) {
    Text text = c.text;
    long substitutions = 0;
    ASSERT_TRUE(replaceMacro(text, c.name, c.value, substitutions, 100, 100));
    EXPECT_EQ(text, c.replaced) << toUtf8(c.text);
  }
}

TEST(MacroReplacement, GivesWhatReplacingOneByOneGives) {
  std::mt19937 random(7);
  const char16_t letters[] = u"aabbc\r";
  auto word = [&](size_t most) {
    Text out;
    for (size_t i = random() % (most + 1); i > 0; --i) out += letters[random() % 6];
    return out;
  };
  int compared = 0;
  for (int round = 0; round < 20000; ++round) {
    const Text name = word(3);
    const Text value = word(4);
    if (name.empty() || value.find(name) != Text::npos) continue;
    const Text text = word(40);
    long expectedCount = 0;
    const Text expected = replacedOneByOne(text, name, value, 1000, expectedCount);
    Text replaced = text;
    long count = 0;
    const bool done = replaceMacro(replaced, name, value, count, 1000, 100000);
    ASSERT_EQ(done, expectedCount <= 1000) << toUtf8(text);
    ASSERT_EQ(count, expectedCount) << toUtf8(text);
    if (!done) continue;
    ASSERT_EQ(replaced, expected) << toUtf8(text) << " / " << toUtf8(name) << " / "
                                  << toUtf8(value);
    ++compared;
  }
  EXPECT_GT(compared, 5000);
}

TEST(MacroReplacement, StopsAtItsBounds) {
  Text text(50, u'A');
  long substitutions = 0;
  EXPECT_FALSE(replaceMacro(text, u"A", u"bb", substitutions, 10, 1000));
  EXPECT_EQ(substitutions, 11);
  text = Text(50, u'A');
  substitutions = 0;
  EXPECT_FALSE(replaceMacro(text, u"A", u"bbb", substitutions, 1000, 60));
  text = Text(50, u'A');
  substitutions = 0;
  EXPECT_TRUE(replaceMacro(text, u"A", u"bb", substitutions, 50, 100));
  EXPECT_EQ(text, Text(100, u'b'));
}

// The macro pass as it is described, declaration after declaration, each name replaced one
// occurrence at a time from the start of the text.
MacroPassResult passOneByOne(Text& text, const std::vector<Text>& lines, long& substitutions,
                             long most, size_t longest) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const Text& line = lines[i];
    const size_t p = line.find(u"##");
    if (p == Text::npos) continue;
    if (line.size() < p + 3) return {MacroProblem::NoData, i};
    const size_t at = text.find(line);
    if (at == Text::npos) return {MacroProblem::Overlap, i};
    text.replace(at, line.size(), 1, u'\r');
    const Text declaration = line.substr(p + 3);
    const size_t blank = declaration.find(u' ');
    if (blank == Text::npos) return {MacroProblem::NoBlank, i};
    const Text name = declaration.substr(0, blank);
    const Text value = declaration.substr(blank + 1);
    if (name.empty()) return {MacroProblem::NoName, i};
    if (value.find(name) != Text::npos) return {MacroProblem::Self, i};
    for (size_t found = text.find(name); found != Text::npos; found = text.find(name)) {
      text.replace(found, name.size(), value);
      if (++substitutions > most || text.size() > longest) return {MacroProblem::Runaway, i};
    }
  }
  return {};
}

// The lines of [text] as the program store gives them back.
std::vector<Text> storeLines(const Text& text) { return splitStoreLines(text + u"\r\n"); }

struct PassOutcome {
  MacroPassResult result;
  Text text;
  long substitutions = 0;
};

void expectSamePass(const Text& text, long most = 1000, size_t longest = 100000) {
  const std::vector<Text> lines = storeLines(text);
  PassOutcome expected{{}, text, 3};
  expected.result = passOneByOne(expected.text, lines, expected.substitutions, most, longest);
  PassOutcome got{{}, text, 3};
  got.result = replaceAllMacros(got.text, lines, got.substitutions, most, longest);
  ASSERT_EQ(got.result.problem, expected.result.problem) << toUtf8(text);
  if (expected.result.problem != MacroProblem::None) {
    ASSERT_EQ(got.result.line, expected.result.line) << toUtf8(text);
    return;
  }
  ASSERT_EQ(got.text, expected.text) << toUtf8(text);
  ASSERT_EQ(got.substitutions, expected.substitutions) << toUtf8(text);
}

TEST(MacroPass, GivesWhatReplacingTheMacrosOneByOneGives) {
  const struct {
    const char16_t* text;
    MacroProblem problem;
  } cases[] = {
      {u"## A 1\r\n## B 2\r\nA+B=AB\r\n", MacroProblem::None},
      // Names that are prefixes of each other, taken in the order of their declarations.
      {u"## AB x\r\n## A y\r\nAAB ABA\r\n", MacroProblem::None},
      // A value holding a later name is replaced again; an earlier name is not.
      {u"## A B\r\n## B 2\r\nA B\r\n", MacroProblem::None},
      {u"## B 2\r\n## A 3\r\nA B\r\n", MacroProblem::None},
      // A macro that changes a later declaration.
      {u"## B 2\r\n## A B\r\nA B\r\n", MacroProblem::Overlap},
      // A value forming a name with the text around it.
      {u"## X A\r\n## AB 3\r\nXB\r\n", MacroProblem::None},
      {u"## A 1\r\n## A 2\r\nA\r\n", MacroProblem::Overlap},
      {u"##\r\n", MacroProblem::NoData},
      {u"## A\r\n", MacroProblem::NoBlank},
      {u"##  1\r\n", MacroProblem::NoName},
      {u"## A xAx\r\n", MacroProblem::Self},
      {u"## A #\r\n#A\r\n## B 1\r\n", MacroProblem::None},
  };
  for (const auto& c : cases) {
    expectSamePass(c.text);
    Text text = c.text;
    long substitutions = 0;
    EXPECT_EQ(replaceAllMacros(text, storeLines(c.text), substitutions, 1000, 100000).problem,
              c.problem)
        << toUtf8(c.text);
  }
}

TEST(MacroPass, GivesWhatReplacingOneByOneGivesForRandomPrograms) {
  std::mt19937 random(11);
  const char16_t letters[] = u"aabAB#  ";
  auto word = [&](size_t most) {
    Text out;
    for (size_t i = random() % (most + 1); i > 0; --i) out += letters[random() % 8];
    return out;
  };
  for (int round = 0; round < 40000; ++round) {
    Text text;
    for (size_t line = random() % 6; line > 0; --line) {
      if (random() % 2 == 0) {
        text += word(2) + u"##" + word(1) + word(3) + u" " + word(4);
      } else {
        text += word(12);
      }
      text += random() % 4 == 0 ? u"\r" : u"\r\n";
    }
    expectSamePass(text + word(6), 1 + random() % 40, 40 + random() % 100);
  }
}

// Many declarations, names that are prefixes of each other and values holding other names.
TEST(MacroPass, ManyDeclarationsGiveWhatOneByOneGives) {
  Text text;
  for (int i = 1; i <= 3000; ++i) {
    const Text name = u"N" + fromUtf8(std::to_string(i));
    const Text value =
        i % 7 == 0 ? u"N" + fromUtf8(std::to_string(i + 11)) : u"v" + fromUtf8(std::to_string(i));
    text += u"## " + name + u" " + value + u"\r\n";
  }
  for (int i = 1; i <= 3000; i += 3) {
    text +=
        u"msg(N" + fromUtf8(std::to_string(i)) + u",N" + fromUtf8(std::to_string(i + 1)) + u")\r\n";
  }
  expectSamePass(text, 100000, 4 * 1024 * 1024);
  // Apart from each other, the names are taken in one scan.
  Text apart;
  for (int i = 0; i < 3000; ++i) apart += u"## M" + fromUtf8(std::to_string(i)) + u"x value\r\n";
  for (int i = 0; i < 3000; ++i) apart += u"M" + fromUtf8(std::to_string(i)) + u"x + 1\r\n";
  expectSamePass(apart, 100000, 4 * 1024 * 1024);
}

// The pass's cost does not grow with the number of declarations: 32,000 of them over a text
// of 12 million characters, which would take minutes one by one, end in a second or so; the
// bound of the child is a generous deadline, not a measure.
TEST(MacroPass, ManyDeclarationsOverALongTextEndInTime) {
  const std::optional<int> result = testing_support::runBounded(1024, 30, [] {
    Text text;
    for (int i = 0; i < 32000; ++i) {
      text +=
          u"## NAME" + fromUtf8(std::to_string(i)) + u"X " + fromUtf8(std::to_string(i)) + u"\r\n";
    }
    text += Text(12 * 1000 * 1000, u'x');
    text += u"\r\n";
    const std::vector<Text> lines = storeLines(text);
    long substitutions = 0;
    const MacroPassResult done =
        replaceAllMacros(text, lines, substitutions, kMaximumSubstitutions, kMaximumProgramLength);
    return done.problem == MacroProblem::None && text.size() == 3 * 32000 + 12000000 + 2 ? 0 : 1;
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace wendro
