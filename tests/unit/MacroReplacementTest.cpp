// The replacement of a macro's name in the whole text: the same as replacing
// the first occurrence and searching again from the start, until none is left.
#include <gtest/gtest.h>

#include <random>

#include "engine/MacroReplacement.h"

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

}  // namespace
}  // namespace wendro
