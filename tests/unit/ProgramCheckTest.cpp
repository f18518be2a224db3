// The program check: a table of programs with their findings, over the program store kept in
// memory as wendro check keeps it, which reads back what the file store reads back.
#include <gtest/gtest.h>

#include "analysis/CheckMessages.h"
#include "analysis/ProgramCheck.h"
#include "core/Failure.h"
#include "fake/FakeHost.h"
#include "host/ProgramFile.h"
#include "host/posix/MemoryStore.h"
#include "host/posix/PosixFileSystem.h"
#include "unit/ScratchFolder.h"

namespace wendro {

// How a test shows a finding (found by its namespace).
std::ostream& operator<<(std::ostream& out, const Finding& finding) {
  // Text is UTF-16, for which a narrow stream has no inserter, hence toUtf8. Without this operator
  // a failed comparison would not show the line and message of each finding.
  return out << finding.line << ": " << toUtf8(finding.text);
}

namespace testing {
namespace {

// Takes the wording from kFindingTexts, so the expectations follow a change of wording by
// themselves. The first row of the kind wins, and a kind without a row gives an empty text.
Text text(FindingKind kind) {
  for (const FindingText& row : kFindingTexts) {
    if (row.kind == kind) return Text(row.text);
  }
  return Text();
}

// [kind]'s text naming [first] and [second].
Text named(FindingKind kind, TextView first, TextView second = {}) {
  Text shown = text(kind);
  // Every kind passed here must have {1} in its text: with no match, find gives npos and replace
  // throws. The 3 is the length of the placeholder.
  shown.replace(shown.find(u"{1}"), 3, first);
  // {2} may be missing, and second is then dropped. The search runs after first has been put in,
  // so first must not itself contain {2}.
  const size_t at = shown.find(u"{2}");
  if (at != Text::npos) shown.replace(at, 3, second);
  return shown;
}

TEST(ProgramCheck, FindingsOfEachKindAtTheLinesOfTheFile) {
  const Text taken = named(FindingKind::TakenByAnother, u"settext", u"copy");
  const Text built = named(FindingKind::BuiltAsAnother, u"copy", u"settext");
  const Text invalid = text(FindingKind::InvalidStatement);
  const struct {
    const char* what;
    Text program;
    // In the order checkProgram has to return them, since the vectors are compared element by
    // element.
    std::vector<Finding> findings;
  } cases[] = {
      {"a clean program",
       u"## N 3\r\ngo/(i=1,N,1)\r\n  if/($i=2)\r\n    bell\r\n  /endif\r\n/back\r\n",
       {}},
      {"taken by a keyword in its parameter, built as its own",
       u"bell\r\nsettext(copy this)\r\n",
       {{2, taken}, {2, built}}},
      {"built as another keyword",
       u"chdir(no\\such\\folder)\r\n",
       {{1, named(FindingKind::BuiltAsAnother, u"chdir", u"folder")}}},
      {"a marker in a parameter",
       u"if/(a=1)\r\nmsg(/endif)\r\n",
       {{2, named(FindingKind::TakenByAnother, u"msg", u"/endif")}}},
      {"invalid lines, but not one whose value may be a statement",
       u"hello\r\n$a\r\nＭＳＧ(x)\r\n",
       {{1, invalid}, {3, invalid}}},
      {"a go/ without /back",
       u"go/(i=1,2,1)\r\nbell\r\n",
       {{1, text(FindingKind::LoopWithoutBack)}}},
      {"an if/ without /endif, a nested if/ opening none",
       u"bell\r\nif/(a=1)\r\nif/(b=1)\r\n",
       {{2, text(FindingKind::BlockNotClosed)}}},
      {"the markers without their openings",
       u"/endif\r\n/back\r\n/elseall\r\n/elseif(a=1)\r\n/endif\r\n/elseif(a=1)\r\n/endif\r\n",
       {{1, text(FindingKind::EndifWithoutIf)},
        {2, text(FindingKind::BackWithoutGo)},
        {3, text(FindingKind::ElseallWithoutIf)},
        {6, text(FindingKind::ElseifWithoutIf)}}},
      {"a line with /back closes the loop being collected",
       u"go/(i=1,2,1)\r\nmsg(/back)\r\n/back\r\n",
       {{2, named(FindingKind::TakenByAnother, u"msg", u"/back")},
        {3, text(FindingKind::BackWithoutGo)}}},
      {"findings in a subroutine's body, at its line, once",
       u"sub_f{\r\n  settext(copy)\r\n}\r\n%:f:%\r\nhello|%:f:%\r\n",
       {{2, taken}, {2, built}, {5, invalid}}},
      {"a preprocessor message is the only finding",
       u"settext(copy)\r\n%:nothing:%\r\n",
       {{2, u"nothing" + Text(message::kSubUndefined)}}},
      {"a macro's message names its line",
       u"bell\r\n## NAME\r\n",
       {{2, u"## NAME\r\r" + Text(message::kMacroHead) + u"\r" + Text(message::kMacroNoBlank)}}},
      {"characters the code page cannot hold, one finding a line, among the others",
       u"msg(\U0001F600 and \u00e9)\r\nhello\r\nmsg(①)\r\nmsg(€)\r\n",
       {{1, unstorableText({1, 5, u"\U0001F600"})},
        {2, invalid},
        {4, unstorableText({4, 5, u"€"})}}},
      {"and beside a preprocessor message",
       u"%:nothing:%\r\nmsg(€)\r\n",
       {{1, u"nothing" + Text(message::kSubUndefined)}, {2, unstorableText({2, 5, u"€"})}}},
  };
  for (const auto& c : cases) {
    // A new store for each case, so that no program can read back what the one before it wrote.
    MemoryStore store;
    EXPECT_EQ(checkProgram(c.program, store), c.findings) << c.what;
  }
}

TEST(ProgramCheck, TheFiftyFirstLineOfALoopBodyIsNamed) {
  Text program = u"go/(i=1,2,1)\r\n";
  for (int i = 0; i < 60; ++i) program += u"a+1\r\n\r\n";
  program += u"/back\r\nhello\r\n";
  MemoryStore store;
  // Empty lines are not collected; lines past the 50th never run: not even as invalid lines.
  EXPECT_EQ(checkProgram(program, store),
            (std::vector<Finding>{{102, text(FindingKind::LoopTooLong)},
                                  {123, text(FindingKind::InvalidStatement)}}));
}

TEST(ProgramCheck, TheStoreIsWrittenAndReadAsARunDoes) {
  // checkProgram is handed its store, so a fake that counts its calls can take the place of
  // MemoryStore here.
  FakeFiles files;
  EXPECT_TRUE(checkProgram(u"bell\r\n", files).empty());
  // Both preprocessor writes and the final store, each read back.
  EXPECT_EQ(files.writes, 3);
  EXPECT_EQ(files.reads, 3);
}

TEST(MemoryStore, ReadsBackWhatTheFileStoreReadsBack) {
  testing_support::ScratchFolder folder;
  PosixFileSystem disk;
  MemoryStore memory;
  const Text path = fromUtf8(folder / "trnce.dat");
  // The expected lines come from the disk store, not from literals, so a change to how
  // PosixFileSystem splits lines must be made in MemoryStore too. The texts mix CR, LF and CR LF,
  // leave a last line open, and hold a surrogate pair and control characters.
  for (const Text& text : {Text(u""), Text(u"a\r\nb\rc\nd"), Text(u"\r\r\n"), Text(u"かな\r漢字"),
                           Text(u"x\r"), Text(u"a\U0001F600b"), Text(u"\x12\x19z")}) {
    // Both stores get the same path again for each text, so the lines read must be those of the
    // latest write.
    disk.writeText(path, text);
    memory.writeText(path, text);
    EXPECT_EQ(memory.readLines(path), disk.readLines(path)) << toUtf8(text);
  }
  // Reading a path that was not written has to fail. For copyFile the source has been written by
  // now, so it is the other path as target that is refused.
  EXPECT_THROW(memory.readLines(u"/elsewhere"), Failure);
  EXPECT_THROW(memory.copyFile(path, u"/elsewhere"), Failure);
}

}  // namespace
}  // namespace testing
}  // namespace wendro
