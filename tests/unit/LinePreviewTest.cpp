// The preview of a line against the dispatch itself: lines run in the editor's engine and, built,
// in the runtime's, with a probe for a handler of every statement, must be taken by what the
// preview says.
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <set>
#include <utility>

#include "analysis/LinePreview.h"
#include "engine/Keyword.h"
#include "engine/Messages.h"
#include "standalone/CodeTables.h"
#include "unit/BuiltProgram.h"

namespace wendro::testing {
namespace {

constexpr int K(Keyword keyword) { return static_cast<int>(keyword); }

TEST(LinePreview, WhatTheDispatchAndTheBuilderMakeOfALine) {
  const struct {
    const char16_t* line;
    int statement;
    std::uint8_t markers;
    int leading;
    int taken;
    int built;
  } cases[] = {
      // A keyword in a parameter that comes earlier in the command table takes the line; the
      // builder's order is another.
      {u"settext(copy this)", K(Keyword::Copy), 0, K(Keyword::Settext), K(Keyword::Copy),
       K(Keyword::Settext)},
      {u"filesrc(f,work/copy.csv)", K(Keyword::Copy), 0, K(Keyword::Filesrc), K(Keyword::Copy),
       K(Keyword::Filesrc)},
      {u"chdir(no\\such\\folder)", K(Keyword::Chdir), 0, K(Keyword::Chdir), K(Keyword::Chdir),
       K(Keyword::Folder)},
      {u"  Go/(i=1,3,1)", K(Keyword::Go), 0, K(Keyword::Go), K(Keyword::Go), K(Keyword::Go)},
      {u"\tBELL", K(Keyword::Bell), 0, K(Keyword::Bell), K(Keyword::Bell), K(Keyword::Bell)},
      {u"a=5", K(Keyword::Assign), 0, -1, K(Keyword::Assign), K(Keyword::Assign)},
      {u"a=msg", K(Keyword::Msg), 0, -1, K(Keyword::Msg), K(Keyword::Msg)},
      {u"x-1", K(Keyword::Subtract), 0, -1, K(Keyword::Subtract), K(Keyword::Subtract)},
      // The markers take the line before the command table; "/endif" holds "/end".
      {u"/endif", K(Keyword::End), kMarkEndif, K(Keyword::Endif), K(Keyword::Endif),
       K(Keyword::Endif)},
      {u"msg(/endif)", K(Keyword::Msg), kMarkEndif, K(Keyword::Msg), K(Keyword::Endif),
       K(Keyword::Endif)},
      {u"/elseif(a=1) /endif", K(Keyword::End), kMarkElseif | kMarkEndif, K(Keyword::Elseif),
       K(Keyword::Endif), K(Keyword::Endif)},
      {u"/endif /back", K(Keyword::End), kMarkEndif | kMarkBack, K(Keyword::Endif),
       K(Keyword::Endif), K(Keyword::Back)},
      {u"/Back", K(Keyword::Divide), kMarkBack, K(Keyword::Back), K(Keyword::Back),
       K(Keyword::Back)},
      // No keyword: full-width capitals are not the keyword's letters.
      {u"hello", -1, 0, -1, -1, -1},
      {u"ＭＳＧ(x)", -1, 0, -1, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.line));
    const LinePreview preview = previewLine(c.line);
    EXPECT_EQ(preview.statement, c.statement);
    EXPECT_EQ(preview.markers, c.markers);
    EXPECT_EQ(preview.leading, c.leading);
    EXPECT_EQ(takenBy(preview), c.taken);
    EXPECT_EQ(preview.builtStatement, c.built);
    EXPECT_FALSE(preview.valuesMayChange);
    EXPECT_FALSE(preview.builtLeftOut);
    EXPECT_FALSE(preview.empty);
  }
  // While a loop is collected, a line with "/back" runs it.
  EXPECT_EQ(takenBy(previewLine(u"/endif /back"), true), K(Keyword::Back));
  EXPECT_EQ(takenBy(previewLine(u"/endif"), true), K(Keyword::Endif));
}

TEST(LinePreview, LinesThatDoNothingOrAreLeftOut) {
  for (const char16_t* line : {u"", u"   ", u"x", u"   y", u"## A 5", u"msg(##)"}) {
    const LinePreview preview = previewLine(line);
    EXPECT_TRUE(preview.empty) << toUtf8(line);
    EXPECT_TRUE(preview.builtLeftOut) << toUtf8(line);
    EXPECT_EQ(preview.statement, -1) << toUtf8(line);
  }
  const LinePreview breakpoint = previewLine(u"/BP");
  EXPECT_EQ(breakpoint.statement, K(Keyword::Breakpoint));
  EXPECT_TRUE(breakpoint.builtLeftOut);
  EXPECT_FALSE(breakpoint.empty);
  // With a keyword the line is built, as that keyword.
  EXPECT_EQ(previewLine(u"msg(x)/bp").builtStatement, K(Keyword::Msg));
  const LinePreview refused = previewLine(Text(u"msg(") + Text(LineSeparatorCode) + u")");
  EXPECT_TRUE(refused.builtRefused);
  EXPECT_EQ(refused.builtStatement, -1);
}

TEST(LinePreview, ValuesThatMayGiveAnotherStatement) {
  for (const char16_t* line : {u"msg($a)", u"$b", u"%if/(a=1)", u"msg(%d)", u"x%r"}) {
    EXPECT_TRUE(previewLine(line).valuesMayChange) << toUtf8(line);
  }
  // Escapes stand for placeholders, capitals are no tokens.
  for (const char16_t* line : {u"msg(%(x%),%,)", u"a=$$%%", u"msg($A %N)"}) {
    EXPECT_FALSE(previewLine(line).valuesMayChange) << toUtf8(line);
  }
}

// The statement whose probe ran last.
int g_taken = -1;

template <int N>
void probe(Engine&) {
  g_taken = N;
}

template <size_t... N>
void installProbes(Engine& engine, std::index_sequence<N...>) {
  (engine.install(static_cast<Keyword>(N), &probe<static_cast<int>(N)>), ...);
}

// A probe in place of every statement's handler.
void probes(Engine& engine) {
  installProbes(engine, std::make_index_sequence<static_cast<size_t>(kStatementCount)>());
}

// Failures reported, as the runtime's report would end the program.
class FailureRecorder : public ErrorReporter {
 public:
  void report(Engine&, int number) override { numbers.push_back(number); }
  std::vector<int> numbers;
};

// What a run did with its one line: the statement whose probe ran, the marker whose message
// was shown, -1 for an invalid line, kNothing for a line that did nothing.
constexpr int kNothing = -3;

int takenInRun(const FakeDialogs& dialogs, const FailureRecorder& failures) {
  if (g_taken >= 0) return g_taken;
  if (dialogs.boxes.empty()) {
    if (failures.numbers.empty()) return kNothing;
    return failures.numbers == std::vector<int>{failure::kInvalidStatement} ? -1 : -4;
  }
  // The first box: an /elseif without if/ goes on to its condition, which may fail.
  const Text& text = dialogs.boxes.front().text;
  static constexpr struct {
    TextView part;
    int keyword;
  } kShown[] = {
      {message::kInvalidStatement, -1},
      {message::kRefusedReboot, K(Keyword::Reboot)},
      {message::kRefusedDown, K(Keyword::Down)},
      {message::kRefusedChange, K(Keyword::Change)},
      {message::kEndifHead, K(Keyword::Endif)},
      {message::kElseifHead, K(Keyword::Elseif)},
      {message::kElseallHead, K(Keyword::Elseall)},
      {message::kNoGo, K(Keyword::Back)},
  };
  for (const auto& shown : kShown) {
    if (text.find(shown.part) != Text::npos) return shown.keyword;
  }
  return -4;
}

// Lines made of pieces of keywords, parameters, separators, escapes, tokens and other text.
class LineMaker {
 public:
  explicit LineMaker(unsigned seed) : m_random(seed) {}

  Text line() {
    for (;;) {
      Text line;
      for (int n = 1 + pick(7); n > 0; --n) line += piece();
      // The marks of the preprocessor's passes over the whole text are not a line's.
      Text lower = line;
      for (char16_t& c : lower) c = static_cast<char16_t>(c < 128 ? std::tolower(c) : c);
      bool passes = false;
      for (const TextView mark : {u"/*", u"*/", u"|", u"##", u"sub_", u"}", u"%:", u":%"}) {
        passes = passes || lower.find(mark) != Text::npos;
      }
      if (!passes) return line;
    }
  }

 private:
  int pick(int count) { return static_cast<int>(m_random() % static_cast<unsigned>(count)); }

  Text piece() {
    static const Text kOthers[] = {
        u"(",  u")",    u",",      u" ",     u"  ",   u"\t",       u"$a",      u"$b",
        u"%(", u"%,",   u"%)",     u"%%",    u"$$",   u"%n",       u"%i",      u"%r",
        u"%d", u"x",    u"a",      u"1",     u"=",    u"-",        u"/",       u"!",
        u"<",  u">",    u"+",      u"*",     u";",    u"{",        u"%",       u"$",
        u"あ", u"カナ", u"ＭＳＧ", u"today", u"this", u"no\\such", u"i=1,2,1", u"a=b"};
    if (pick(2) == 0) {
      Text keyword(kKeywords[static_cast<size_t>(pick(kKeywordCount))].text);
      // Letter case does not matter to the search.
      for (char16_t& c : keyword) {
        if (c >= u'a' && c <= u'z' && pick(4) == 0) c = static_cast<char16_t>(c - 32);
      }
      return keyword;
    }
    return kOthers[pick(static_cast<int>(std::size(kOthers)))];
  }

  std::mt19937 m_random;
};

TEST(LinePreview, RandomLinesAreTakenInTheEditorsEngineAsPreviewed) {
  LineMaker maker(20260705);
  FakeHost fake;
  PlainFrontend frontend;
  Engine engine(fake.host, frontend, {}, probes);
  std::set<int> seen;
  int compared = 0;
  for (int round = 0; round < 10000; ++round) {
    const Text line = maker.line();
    const LinePreview preview = previewLine(line);
    g_taken = -1;
    fake.dialogs.boxes.clear();
    engine.state().ErrorMode = 0;
    engine.StartRun(line + u"\r\n");
    if (preview.valuesMayChange) continue;
    const int expected = preview.empty ? kNothing : takenBy(preview);
    ASSERT_EQ(takenInRun(fake.dialogs, FailureRecorder()), expected) << toUtf8(line);
    seen.insert(expected);
    ++compared;
  }
  // The lines reach most statements and markers, invalid and empty lines.
  EXPECT_GT(compared, 5000);
  EXPECT_GT(seen.size(), static_cast<size_t>(kKeywordCount) * 3 / 4);
  EXPECT_TRUE(seen.count(-1) && seen.count(kNothing));
}

TEST(LinePreview, RandomLinesRunBuiltAsPreviewed) {
  LineMaker maker(20261221);
  std::set<int> seen;
  int compared = 0;
  int differing = 0;
  for (int round = 0; round < 5000; ++round) {
    const Text line = maker.line();
    const LinePreview preview = previewLine(line);
    if (preview.valuesMayChange) continue;
    const Text built = builtProgram(line + u"\r\n");
    FakeHost fake;
    PlainFrontend frontend;
    FailureRecorder failures;
    Engine engine(fake.host, frontend, runtimePolicy(failures), probes);
    g_taken = -1;
    engine.RunStore(built);
    const int expected = preview.builtLeftOut ? kNothing : preview.builtStatement;
    ASSERT_EQ(takenInRun(fake.dialogs, failures), expected) << toUtf8(line);
    seen.insert(expected);
    ++compared;
    if (!preview.empty && expected != takenBy(preview)) ++differing;
  }
  EXPECT_GT(compared, 2500);
  EXPECT_GT(seen.size(), static_cast<size_t>(kKeywordCount) * 3 / 4);
  // The builder's order gives many lines another statement.
  EXPECT_GT(differing, 100);
}

}  // namespace
}  // namespace wendro::testing
