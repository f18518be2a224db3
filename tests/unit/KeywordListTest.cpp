// The keyword list: what the dispatch, the failure paths and the builder make of it, against
// the table that the system has always had.
#include <gtest/gtest.h>

#include "commands/Commands.h"
#include "engine/Keyword.h"
#include "engine/Messages.h"
#include "fake/FakeHost.h"
#include "standalone/CodeTables.h"

namespace wendro::testing {
namespace {

// Every keyword in the order of the command table, then the markers: its text, the label of
// its failure path (empty for none) and the code that a build gives it (empty for none).
const struct {
  // Has to equal the row's own index, because the tests also use it to index kKeywords.
  Keyword keyword;
  // The views in a row point at string literals, which last for the whole program, so they cannot
  // dangle.
  TextView text;
  // Not always the keyword's own text: copy fails under Filecopy, filesrc under filescr and change
  // under Change. These spellings are what the comparison demands, so they are not to be tidied to
  // match the keyword.
  TextView label;
  // Empty in six rows: /bp and the five operators. The 71 rows less those six leave the 65 that
  // the build checks count.
  TextView code;
} kExpected[] = {
    {Keyword::Drwline, u"drwline", u"drwline", u"\x0e\x10\x15\x7f\x7f\x7f\x7f"},
    {Keyword::Drwbox, u"drwbox", u"drwbox", u"\x0e\x10\x1b\x7f\x7f\x7f"},
    {Keyword::Drwcircle, u"drwcircle", u"drwcircle", u"\x0e\x10\x16\x7f\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Msg, u"msg", u"msg", u"\x0e\x16\x17"},
    {Keyword::If, u"if/", u"if/", u"\x0e\x16\x18"},
    {Keyword::Reboot, u"!reboot", u"", u"\x0e\x13\x1b\x7f\x7f\x7f\x7f"},
    {Keyword::Down, u"!down", u"", u"\x0e\x15\x17\x7f\x7f"},
    {Keyword::Bell, u"bell", u"", u"\x0e\x16\x13\x7f"},
    {Keyword::End, u"/end", u"", u"\x0e\x16\x14\x7f"},
    {Keyword::Execute, u"execute", u"execute", u"\x0e\x13\x1f\x7f\x7f\x7f\x7f"},
    {Keyword::Change, u"change", u"Change", u"\x0e\x14\x17\x7f\x7f\x7f"},
    {Keyword::Copy, u"copy", u"Filecopy", u"\x0e\x16\x15\x7f"},
    {Keyword::Showtext, u"showtext", u"", u"\x0e\x11\x18\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Hidetext, u"hidetext", u"", u"\x0e\x11\x19\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Playmidi, u"playmidi", u"Playmidi", u"\x0e\x11\x1b\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Stopmidi, u"stopmidi", u"", u"\x0e\x11\x1f\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Playwave, u"playwave", u"Playwave", u"\x0e\x13\x10\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Stopwave, u"stopwave", u"", u"\x0e\x13\x11\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Settext, u"settext", u"Settext", u"\x0e\x14\x10\x7f\x7f\x7f\x7f"},
    {Keyword::Movetext, u"movetext", u"Movetext", u"\x0e\x13\x13\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Inputwait, u"inputwait", u"inputwait", u"\x0e\x11\x11\x7f\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Setpic, u"setpic", u"setpic", u"\x0e\x14\x18\x7f\x7f\x7f"},
    {Keyword::Showpic, u"showpic", u"", u"\x0e\x14\x11\x7f\x7f\x7f\x7f"},
    {Keyword::Hidepic, u"hidepic", u"", u"\x0e\x14\x13\x7f\x7f\x7f\x7f"},
    {Keyword::Movepic, u"movepic", u"movepic", u"\x0e\x14\x14\x7f\x7f\x7f\x7f"},
    {Keyword::Clearpic, u"clearpic", u"", u"\x0e\x13\x15\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Centerpic, u"centerpic", u"", u"\x0e\x11\x10\x7f\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Centertext, u"centertext", u"", u"\x0e\x10\x1f\x7f\x7f\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Delete, u"delete", u"Delete", u"\x0e\x14\x1b\x7f\x7f\x7f"},
    {Keyword::Drive, u"drive", u"Drive", u"\x0e\x15\x18\x7f\x7f"},
    {Keyword::Chdir, u"chdir", u"Chdir", u"\x0e\x15\x19\x7f\x7f"},
    {Keyword::Mkdir, u"mkdir", u"Mkdir", u"\x0e\x15\x1b\x7f\x7f"},
    {Keyword::Timer, u"timer", u"Timer", u"\x0e\x15\x1f\x7f\x7f"},
    {Keyword::Screen, u"screen", u"", u"\x0e\x15\x10\x7f\x7f\x7f"},
    {Keyword::Folder, u"folder", u"Folder", u"\x0e\x15\x11\x7f\x7f\x7f"},
    {Keyword::Restart, u"/restart", u"", u"\x0e\x11\x14\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Clearall, u"clearall", u"", u"\x0e\x11\x16\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Breakpoint, u"/bp", u"", u""},
    {Keyword::Inputbox, u"inputbox", u"Inputbox", u"\x0e\x11\x17\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Readfile, u"readfile", u"Readfile", u"\x0e\x11\x15\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Ynbox, u"ynbox", u"Ynbox", u"\x0e\x15\x15\x7f\x7f"},
    {Keyword::Random, u"random", u"random", u"\x0e\x14\x1f\x7f\x7f\x7f"},
    {Keyword::Erase, u"erase", u"", u"\x0e\x15\x16\x7f\x7f"},
    {Keyword::Month, u"month", u"Month", u"\x0e\x16\x10\x7f\x7f"},
    {Keyword::Day, u"day", u"Day", u"\x0e\x16\x19"},
    {Keyword::Year, u"year", u"Year", u"\x0e\x16\x16\x7f"},
    {Keyword::Minute, u"minute", u"Minute", u"\x0e\x14\x16\x7f\x7f\x7f"},
    {Keyword::Second, u"second", u"Second", u"\x0e\x14\x19\x7f\x7f\x7f"},
    {Keyword::Hour, u"hour", u"Hour", u"\x0e\x16\x11\x7f"},
    {Keyword::Filesrc, u"filesrc", u"filescr", u"\x0e\x13\x16\x7f\x7f\x7f\x7f"},
    {Keyword::Strlen, u"strlen", u"strlen", u"\x0e\x15\x13\x7f\x7f\x7f"},
    {Keyword::Go, u"go/", u"go/", u"\x0e\x16\x1b"},
    {Keyword::Pointscr, u"pointscr", u"pointscr", u"\x0e\x10\x19\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Writescr, u"writescr", u"writescr", u"\x0e\x10\x18\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Scrfont, u"scrfont", u"scrfont", u"\x0e\x13\x17\x7f\x7f\x7f\x7f"},
    {Keyword::Cmper, u"cmper", u"cmper", u"\x0e\x15\x14\x7f\x7f"},
    {Keyword::Scrstate, u"scrstate", u"scrstate", u"\x0e\x13\x14\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Movescr, u"movescr", u"movescr", u"\x0e\x13\x18\x7f\x7f\x7f\x7f"},
    {Keyword::Scrsize, u"scrsize", u"scrsize", u"\x0e\x13\x19\x7f\x7f\x7f\x7f"},
    {Keyword::Loadpic, u"loadpic", u"loadpic", u"\x0e\x14\x15\x7f\x7f\x7f\x7f"},
    {Keyword::Printpic, u"printpic", u"printpic", u"\x0e\x10\x17\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Scrfcolor, u"scrfcolor", u"scrfcolor", u"\x0e\x11\x13\x7f\x7f\x7f\x7f\x7f\x7f"},
    {Keyword::Assign, u"=", u"変数代入", u""},
    {Keyword::Add, u"+", u"+", u""},
    {Keyword::Subtract, u"-", u"-(演算子)", u""},
    {Keyword::Multiply, u"*", u"*", u""},
    {Keyword::Divide, u"/", u"/", u""},
    {Keyword::Back, u"/back", u"", u"\x0e\x10\x10\x7f\x7f"},
    {Keyword::Endif, u"/endif", u"", u"\x0e\x10\x11\x7f\x7f\x7f"},
    {Keyword::Elseif, u"/elseif", u"elseif/", u"\x0e\x10\x13\x7f\x7f\x7f\x7f"},
    {Keyword::Elseall, u"/elseall", u"", u"\x0e\x10\x14\x7f\x7f\x7f\x7f\x7f"},
};

TEST(KeywordList, IsTheCommandTableThenTheMarkersWithTheirLabels) {
  // Stops the test on a mismatch, since the loop below indexes kKeywords by the rows of kExpected
  // and would run past the end of a shorter list.
  ASSERT_EQ(kKeywords.size(), std::size(kExpected));
  // The counts are written as literals so that adding or removing a keyword has to be acknowledged
  // here. Statements take indices 0 to 66 and the four markers 67 to 70, which makes 71.
  EXPECT_EQ(kStatementCount, 67);
  EXPECT_EQ(kKeywordCount, 71);
  EXPECT_EQ(kBuildKeywordCount, 65);
  for (size_t i = 0; i < std::size(kExpected); ++i) {
    const auto& expected = kExpected[i];
    // Names the keyword in any failure from this pass of the loop, which would otherwise show only
    // the compared values.
    SCOPED_TRACE(toUtf8(expected.text));
    // Ties the enum's numbering to the table order. For example, Assign has to be 62 and Back 67,
    // so inserting an enumerator in the middle shifts every later row and fails here.
    EXPECT_EQ(static_cast<size_t>(expected.keyword), i);
    EXPECT_EQ(kKeywords[i].keyword, expected.keyword);
    EXPECT_EQ(keywordText(expected.keyword), expected.text);
    EXPECT_EQ(keywordLabel(expected.keyword), expected.label);
    // The boundary lies between Divide at 66, the last statement, and Back at 67, the first
    // marker.
    EXPECT_EQ(isStatement(expected.keyword), i < 67);
    // Zero means that the keyword is no marker, so a statement has to give zero and a marker must
    // not.
    EXPECT_EQ(markerOf(expected.keyword) != 0, i >= 67);
  }
}

TEST(KeywordList, GivesTheBuilderTheCodesItHasAlwaysWritten) {
  int coded = 0;
  for (const auto& expected : kExpected) {
    SCOPED_TRACE(toUtf8(expected.text));
    // A rank above zero and a code have to go together: a keyword with only one of them fails
    // here.
    EXPECT_EQ(kKeywords[static_cast<size_t>(expected.keyword)].buildRank > 0,
              !expected.code.empty());
    // A row without a code has nothing to compare or look up, so it is left out of the count too.
    if (expected.code.empty()) continue;
    ++coded;
    EXPECT_EQ(keywordCode(expected.keyword).text(), expected.code);
    // The way back from code to keyword. If two keywords shared a code, the lookup could return
    // only one of them, and the other's row would fail.
    EXPECT_EQ(keywordCodeAtStart(expected.code), static_cast<int>(expected.keyword));
  }
  // Keeps the test from passing by skipping rows, as it would if codes in the table were emptied.
  EXPECT_EQ(coded, 65);
}

// Some keywords contain others, and the longer one has to win. In "xgo/(" the search must answer
// Go although the division sign is there as well, and in "x/endif(" the build search must answer
// Endif although the text also holds /end.
TEST(KeywordList, EachSearchFindsEveryKeywordAsItself) {
  for (const auto& expected : kExpected) {
    SCOPED_TRACE(toUtf8(expected.text));
    // The keyword stands between other characters, so the searches have to find it inside the line
    // and not just at its start.
    const Text line = u"x" + Text(expected.text) + u"(";
    if (isStatement(expected.keyword)) {
      EXPECT_EQ(findKeyword(line), static_cast<int>(expected.keyword));
    } else {
      // Checked for equality and not merely for being nonzero, so a marker taken for a different
      // one fails.
      EXPECT_EQ(findMarkers(line), markerOf(expected.keyword));
    }
    if (!expected.code.empty()) {
      EXPECT_EQ(findBuildKeyword(line), static_cast<int>(expected.keyword));
    }
  }
}

// The engine of a program installs a handler for every statement, under the statement's label:
// the keyword alone as a line fails, and the failure is reported under the label when the
// statement has one, at the line level otherwise; no statement is left without its handler.
TEST(KeywordList, EveryStatementIsInstalledUnderItsLabel) {
  struct Recorder : ErrorReporter {
    // Copies the label at the moment of the report, while the engine's state still belongs to the
    // failing statement.
    void report(Engine& engine, int) override { labels.push_back(engine.state().CommandLabel); }
    // Gets one entry for each report, so a failure reported twice is caught as well as one
    // reported under the wrong label.
    std::vector<Text> labels;
  };
  // The text that gives away a statement without a handler. It is looked for as a substring, so
  // other words shown around it do not hide it.
  const Text uninstalled = Text(message::kLineUnexpected) + u" 51";
  for (const auto& expected : kExpected) {
    SCOPED_TRACE(toUtf8(expected.text));
    // Host, frontend and recorder are new for each keyword, so what one statement does cannot
    // affect the next. They are declared before the engine that is given them, and so are
    // destroyed after it.
    FakeHost fake;
    PlainFrontend frontend;
    Recorder recorder;
    // The system statements are carried out (on the fake host), so that change reaches its
    // handler.
    Engine engine =
        makeEngine(fake.host, frontend, {.refusesSystemStatements = false, .reporter = &recorder});
    engine.state().ErrorMode = 0;
    const Text line(expected.text);
    // ExecuteLine takes no argument and works from the engine's state, so the line has to be
    // stored first.
    engine.state().SourceLine = line;
    engine.ExecuteLine();
    for (const Text& shown : fake.dialogs.texts()) {
      EXPECT_EQ(shown.find(uninstalled), Text::npos) << toUtf8(shown);
    }
    if (expected.label.empty()) {
      EXPECT_TRUE(recorder.labels.empty());
    } else {
      // Exactly one report is expected: copy has to give a list holding just Filecopy. The loop
      // covers the markers too, so /elseif alone has to report under elseif/.
      EXPECT_EQ(recorder.labels, std::vector<Text>{Text(expected.label)});
    }
  }
}

}  // namespace
}  // namespace wendro::testing
