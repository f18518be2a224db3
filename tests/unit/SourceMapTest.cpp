// The source map: the file line of every store line through each pass of the preprocessor, and
// the file lines that the failures shown in a run are told with.
#include <gtest/gtest.h>

#include "engine/Messages.h"
#include "engine/Preprocessor.h"
#include "unit/EngineFixture.h"

namespace wendro::testing {
namespace {

// A store line that holds a statement, with the file line it must map to.
struct Mapped {
  Text line;
  // Counted from 1.
  int fileLine;
  bool operator==(const Mapped&) const = default;
};

// Lets the test framework print a mismatch as readable text with its line.
std::ostream& operator<<(std::ostream& out, const Mapped& mapped) {
  return out << toUtf8(mapped.line) << " @" << mapped.fileLine;
}

// The store lines of [program] that hold something, each with its file line; the empty lines
// must map to no line.
std::vector<Mapped> mappedLines(const Text& program, Preprocessor::Purpose purpose) {
  // Everything is made anew for each call, so no macro, subroutine or map of an earlier program
  // can affect the result.
  FakeHost fake;
  RunState state;
  ProgramStore store(fake.host);
  Preprocessor preprocessor(state, store, fake.dialogs);
  const std::optional<Text> text = preprocessor.Preprocess(program, purpose);
  EXPECT_TRUE(text.has_value()) << toUtf8(program);
  // The expectation above only records the failure and goes on, so this return keeps the empty
  // result from being read below.
  if (!text) return {};
  std::vector<Mapped> mapped;
  const SourceMap& map = preprocessor.sourceMap();
  size_t start = 0;
  int storeLine = 1;
  for (;; ++storeLine) {
    const size_t cr = text->find(u'\r', start);
    const Text line = text->substr(start, cr == Text::npos ? Text::npos : cr - start);
    if (line.empty()) {
      EXPECT_EQ(map.fileLine(storeLine), 0) << storeLine << " in " << toUtf8(program);
    } else {
      mapped.push_back({line, map.fileLine(storeLine)});
    }
    // The piece after the last carriage return counts as a line too, even when it is empty. The
    // loop stops before the next increment, so storeLine is then the number of lines.
    if (cr == Text::npos) break;
    start = cr + 1;
  }
  // The map must have one entry for each store line, the empty ones included.
  EXPECT_EQ(map.size(), static_cast<size_t>(storeLine)) << toUtf8(program);
  return mapped;
}

TEST(SourceMap, EveryPassKeepsTheFileLineOfEachStoreLine) {
  const struct {
    const char* what;
    Text program;
    std::vector<Mapped> expected;
  } cases[] = {
      {"leading blanks and one-character lines",
       u"   msg(a)\r\nx\r\n\r\n  bell\r\n",
       {{u"msg(a)", 1}, {u"bell", 4}}},
      {"a comment over lines",
       u"a=1 /* one\r\ntwo\r\nthree */ b=2\r\nc=3\r\n",
       {{u"a=1 ", 1}, {u"b=2", 3}, {u"c=3", 4}}},
      {"comments inside a line",
       u"a=1/* x */b=2/**/c=3\r\nd=4\r\n",
       {{u"a=1", 1}, {u"b=2", 1}, {u"c=3", 1}, {u"d=4", 2}}},
      {"a comment that ends a line", u"a=1 /* x\r\n y */\r\nb=2\r\n", {{u"a=1 ", 1}, {u"b=2", 3}}},
      {"vertical bars",
       u"a=1|b=2\r\nmsg(x)|\r\n|bell\r\n",
       {{u"a=1", 1}, {u"b=2", 1}, {u"msg(x)", 2}, {u"bell", 3}}},
      {"macros",
       u"## A 5\r\n## BB 66\r\nmsg(A)\r\n\r\nmsg(BB,A)\r\n",
       {{u"msg(5)", 3}, {u"msg(66,5)", 5}}},
      {"a subroutine called twice",
       u"sub_f{\r\nmsg(in)\r\n  bell\r\n}\r\nmsg(out)\r\n%:f:%\r\nx=1\r\n  %:f:%\r\n",
       {{u"msg(out)", 5},
        {u"msg(in)", 2},
        {u"bell", 3},
        {u"x=1", 7},
        {u"msg(in)", 2},
        {u"bell", 3}}},
      {"a body on the line of its declaration",
       u"sub_g{erase}\r\na=%:g:%\r\n %:g:%\r\n%:g:% x\r\n",
       {{u"a=erase", 2}, {u"erase", 1}, {u"erase x", 1}}},
      {"calls inside a body",
       u"sub_a{\r\nmsg(a)\r\n%:b:%\r\n}\r\nsub_b{\r\nmsg(b)\r\n}\r\n%:a:%\r\nbell\r\n",
       {{u"msg(a)", 2}, {u"msg(b)", 6}, {u"bell", 9}}},
      {"a body that ends on the line of its }",
       u"sub_c{\r\nmsg(1)\r\nmsg(2)}\r\n%:c:%tail\r\n",
       {{u"msg(1)", 2}, {u"msg(2)tail", 3}}},
      {"a call whose name spans lines",
       u"sub_d\r\n{bell}\r\n%:d\r\n:%\r\nmsg(z)\r\n",
       {{u"bell", 2}, {u"msg(z)", 5}}},
      {"everything at once",
       u"## N 3\r\n/* head\r\n*/sub_s{\r\ngo/(i=1,N,1)|msg($i)\r\n/back}\r\n%:s:%|bell\r\n",
       {{u"go/(i=1,3,1)", 4}, {u"msg($i)", 4}, {u"/back", 5}, {u"bell", 6}}},
      {"the last line without a line break",
       u"bell\r\nmsg(end)",
       {{u"bell", 1}, {u"msg(end) ", 2}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mappedLines(c.program, Preprocessor::Purpose::Run), c.expected) << c.what;
    // A build's text has no blanks before it, and one more blank at its end.
    std::vector<Mapped> built = c.expected;
    // Only the last case lacks a final line break. Its expected "msg(end) " gets a second blank
    // here, and the other cases stay as they are.
    if (c.program.back() != u'\n') built.back().line += u' ';
    EXPECT_EQ(mappedLines(c.program, Preprocessor::Purpose::Build), built) << c.what;
  }
}

TEST(SourceMap, ManyCallsAndCommentsStayInStep) {
  Text program = u"sub_f{\r\na+1\r\n}\r\n";
  std::vector<Mapped> expected;
  for (int i = 0; i < 2000; ++i) {
    program += u"%:f:%|b=1 /* c */\r\n";
    const int line = 4 + i;
    expected.push_back({u"a+1", 2});
    expected.push_back({u"b=1 ", line});
  }
  EXPECT_EQ(mappedLines(program, Preprocessor::Purpose::Run), expected);
}

// Keeps every failure note the run tells of.
class NotingFrontend : public PlainFrontend {
 public:
  void failureShown(const FailureNote& note) override { notes.push_back(note); }
  std::vector<FailureNote> notes;
};

class FailureNotesTest : public ::testing::Test {
 protected:
  // The file lines of the notes of a run of [program] in error mode [mode], each checked to
  // come just before a box of its text.
  std::vector<int> noteLines(const Text& program, int mode = 0) {
    // The engine and the fakes live on between calls, so the notes and boxes of an earlier program
    // are dropped first.
    frontend.notes.clear();
    fake.dialogs.boxes.clear();
    engine.state().ErrorMode = static_cast<std::int16_t>(mode);
    engine.StartRun(program);
    std::vector<int> lines;
    // This position only moves forward, so the notes must match the boxes in their order. Boxes
    // that no note tells of, such as those of a msg, are passed over.
    size_t box = 0;
    for (const FailureNote& note : frontend.notes) {
      while (box < fake.dialogs.boxes.size() && fake.dialogs.boxes[box].text != note.message) {
        ++box;
      }
      EXPECT_LT(box, fake.dialogs.boxes.size()) << toUtf8(note.message);
      // Steps past the matched box, so two notes with the same text need two boxes.
      ++box;
      lines.push_back(note.sourceLine);
    }
    return lines;
  }

  FakeHost fake;
  NotingFrontend frontend;
  // Declared after the host and the frontend because members are made in this order and the engine
  // is built from both.
  Engine engine = makeEngine(fake.host, frontend);
};

TEST_F(FailureNotesTest, EveryShownFailureNamesItsFileLine) {
  const struct {
    const char* what;
    Text program;
    std::vector<int> lines;
  } cases[] = {
      {"a handler's failure", u"bell\r\n  chdir(x\r\n", {2}},
      {"the line-level report", u"/* c\r\n*/\r\nscreen(\r\n", {3}},
      {"the invalid statement", u"\r\nnonsense\r\nnonsense", {2, 3}},
      {"the refusals", u"!reboot\r\n!down\r\nchange(x)\r\n", {1, 2, 3}},
      {"a failure in a go/ body is the body line's",
       u"go/(i=1,2,1)\r\n  bell\r\n  chdir(x\r\n/back\r\n",
       {3, 3}},
      {"the loop-line report", u"go/(i=1,1,1)\r\nbell\r\nscreen(\r\n/back\r\n", {3}},
      {"a failure of the loop itself is the /back line's",
       u"go/(i=32767,32767,1)\r\nbell\r\n/back\r\nbell\r\n",
       {3}},
      {"a failure in a subroutine body is the body's line",
       u"sub_f{\r\n msg(ok,t)\r\n chdir(x\r\n}\r\nbell\r\n%:f:%\r\n%:f:%\r\n",
       {3, 3}},
      {"a failure after a collected loop", u"go/(i=1,1,1)\r\nbell\r\n/back\r\nchdir(x\r\n", {4}},
      {"preprocessor: an undefined subroutine", u"a=1\r\n\r\nb=%:nothing:%\r\n", {3}},
      {"preprocessor: an unclosed comment", u"a=1\r\n/* open\r\n", {2}},
      {"preprocessor: an end of comment alone", u"a=1\r\nb=2 */\r\n", {2}},
      {"preprocessor: a macro without data", u"a=1\r\n##\r\n", {2}},
      {"preprocessor: a macro without a blank", u"a=1\r\n## AB\r\nbell\r\n", {2}},
      {"preprocessor: a subroutine without its end", u"bell\r\nsub_x{\r\nbell\r\n", {2}},
      {"preprocessor: an end of subroutine alone", u"bell\r\nbell\r\n}\r\n", {3}},
      {"preprocessor: a subroutine declared twice", u"sub_a{bell}\r\n\r\nsub_a{bell}\r\n", {3}},
      {"preprocessor: a call without its end", u"bell\r\n%:f\r\n", {2}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(noteLines(c.program), c.lines) << c.what;
  }
  // A failure of the expansion, which stops the run in mode 0 too.
  fake.clock.randoms = {0.99999994f};
  EXPECT_EQ(noteLines(u"a=1\r\nmsg(%r)\r\nchdir(x\r\n"), std::vector<int>{2});
}

TEST_F(FailureNotesTest, NothingIsToldWhereNothingIsShown) {
  // Mode 1 shows no failure; the refusals are shown in every mode.
  EXPECT_EQ(noteLines(u"chdir(x\r\nnonsense\r\nscreen(\r\n!reboot\r\n", 1), std::vector<int>{4});
  // The missing-if and stray /back messages are not failures.
  EXPECT_EQ(noteLines(u"/endif\r\n/back\r\n"), std::vector<int>{});
  // Both boxes were shown, so the empty list above means that they were not reported as failures
  // and not that nothing happened.
  EXPECT_EQ(fake.dialogs.boxes.size(), 2u);
}

TEST_F(FailureNotesTest, AStoreRunWithoutSourceMapNamesNoLine) {
  engine.state().ErrorMode = 0;
  // The text goes to the engine as store lines, without the preprocessor that would fill the
  // source map. The failure is still told, but with 0 as its line.
  engine.RunStore(u"\rchdir(x\r");
  ASSERT_EQ(frontend.notes.size(), 1u);
  EXPECT_EQ(frontend.notes[0].sourceLine, 0);
  EXPECT_EQ(engine.sourceMap().size(), 0u);
}

TEST_F(FailureNotesTest, AnUnusableStoreIsToldWithoutALine) {
  // The store cannot be written, so the failure belongs to no line of the program and its note
  // carries 0.
  fake.files.storeWritable = false;
  EXPECT_EQ(noteLines(u"bell\r\n"), std::vector<int>{0});
}

}  // namespace
}  // namespace wendro::testing
