// The stand-alone runtime: its start-up, its error table and closing message, and the
// statements it carries out, over the recording fake host.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Messages.h"
#include "host/posix/PosixFileSystem.h"
#include "standalone/StandaloneMessages.h"
#include "unit/BoundedChild.h"
#include "unit/BuiltProgram.h"
#include "unit/ScratchFolder.h"

namespace wendro::testing {
namespace {

// Puts encoded programs into a fake file system, runs the stand-alone runtime on them and checks
// the status, the message boxes and the recorded sound, window and process calls. Tests either let
// runBuilt encode, place and run a program, or put game.rdf in the fake files themselves and call
// start(). The fakes record without resetting between runs, so a test that runs twice clears a
// list first or expects the results of both runs in it. Two tests call RunBuiltProgram with a host
// of their own: one reads a real folder in a bounded child, the other throws a chosen failure
// number while the program reads its data file.
constexpr TextView kTitle = u"Windows 32bit application";
constexpr TextView kClosing = u"エラーにより終了しました";

TEST_F(RuntimeTest, RunsTheEncodedProgramOfItsOwnNameInItsOwnFolder) {
  // The second statement shows the value of %c, which is the fake's /home/user and not the
  // program's folder, although the runtime has entered that folder.
  EXPECT_EQ(runBuilt(u"msg(はい,t)\r\nmsg(%c,t)\r\n"), 0);
  EXPECT_EQ(files.entered, std::vector<Text>{u"/opt/games/game"});
  EXPECT_EQ(messages(), (std::vector<Text>{u"はい", u"/home/user"}));
  // These two requests belong to the clean-up: they come after a normal end just as after a
  // failure or an /end.
  EXPECT_EQ(fake.sound.requests, (std::vector<Text>{u"mci CLOSE BGM", u"wave 5"}));
  // A program that runs off its last line ends by returning 0, without a call to end the process.
  EXPECT_TRUE(processes.exited.empty());
  // The store holds the decoded program.
  EXPECT_EQ(files.store(), builtProgram(u"msg(はい,t)\r\nmsg(%c,t)\r\n") + u"\r\n");
}

TEST_F(RuntimeTest, MissingEncodedFileEndsWithItsMessage) {
  // No game.rdf has been placed, so the start fails before a program exists. The one box has the
  // start-up title, no closing message follows, and the empty sound list shows that the clean-up
  // is not reached.
  EXPECT_EQ(start(), 1);
  ASSERT_EQ(fake.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fake.dialogs.boxes[0].text, u"必要なﾌｧｲﾙ game.rdf が見つかりません");
  EXPECT_EQ(fake.dialogs.boxes[0].title, u"ｴﾗｰによる終了");
  EXPECT_TRUE(fake.sound.requests.empty());
}

TEST_F(RuntimeTest, RenamedCopyLooksForTheFileOfItsNewName) {
  files.files[files.folder + u"/game.rdf"] = encodedProgram(u"msg(game,t)\r\n") + u"\r\n";
  // The name of the encoded file follows from the program file: other.exe looks for other.rdf,
  // even though a valid game.rdf lies in the same folder.
  files.file = u"other.exe";
  EXPECT_EQ(start(), 1);
  EXPECT_EQ(messages(), std::vector<Text>{u"必要なﾌｧｲﾙ other.rdf が見つかりません"});
  files.files[files.folder + u"/other.rdf"] = encodedProgram(u"msg(other,t)\r\n") + u"\r\n";
  EXPECT_EQ(start(), 0);
  // The box of the first start is still in the list, so only the last message belongs to this
  // start.
  EXPECT_EQ(messages().back(), u"other");
}

TEST_F(RuntimeTest, DamagedEncodedFileIsNotRun) {
  // Plain program text is not a valid encoding. It must be refused with the program's name and the
  // damage message, and its msg must not be shown.
  files.files[files.folder + u"/game.rdf"] = u"msg(plain text,t)\r\n";
  EXPECT_EQ(start(), 1);
  EXPECT_EQ(messages(), std::vector<Text>{u"game" + Text(message::kDamaged)});
  EXPECT_EQ(fake.dialogs.boxes[0].title, u"ｴﾗｰによる終了");
}

// No build writes an empty file: a built program without lines has its one empty line.
TEST_F(RuntimeTest, EmptyEncodedFileIsDamaged) {
  files.files[files.folder + u"/game.rdf"] = u"";
  EXPECT_EQ(start(), 1);
  EXPECT_EQ(messages(), std::vector<Text>{u"game" + Text(message::kDamaged)});
  // Without this the damage message of the first start would still be there and the last check
  // would fail.
  fake.dialogs.boxes.clear();
  EXPECT_EQ(runBuilt(u""), 0);
  EXPECT_TRUE(messages().empty());
}

// The file is read as far as a build could have written, and no further.
TEST(BuiltProgramReading, ReadsNoFurtherThanABuildWrites) {
  FakeFiles files;
  const Text record = encodedProgram(u"msg(あ,t)\r\n");
  // The limit passed to the reader is four characters above the record's length. With a record of
  // n characters the limit is n + 4, and the cases show that a file of n + 6 is still read while n
  // + 7 is damaged, so two characters beyond the limit are allowed for.
  const size_t most = record.size() + 4;
  const struct {
    Text file;
    BuiltProgramReading::Outcome outcome;
  } cases[] = {
      {record + u"\r\n", BuiltProgramReading::Outcome::Read},
      {record + u"\r\n\r\n", BuiltProgramReading::Outcome::Read},
      {record + Text(6, u' '), BuiltProgramReading::Outcome::Read},
      {record + Text(7, u' '), BuiltProgramReading::Outcome::Damaged},
      {record + Text(most, u'\r'), BuiltProgramReading::Outcome::Damaged},
      {Text(), BuiltProgramReading::Outcome::Damaged},
  };
  for (const auto& c : cases) {
    files.files[u"/g.rdf"] = c.file;
    const BuiltProgramReading reading = readBuiltProgram(files, u"/g.rdf", most);
    EXPECT_EQ(reading.outcome, c.outcome) << c.file.size();
    if (c.outcome == BuiltProgramReading::Outcome::Read) {
      // Only the start is compared, because the cases put different characters after the record.
      EXPECT_TRUE(reading.program.starts_with(builtProgram(u"msg(あ,t)\r\n")));
    }
  }
  // This path was never added, and a file that is not there must be told apart from a damaged one.
  // The call also leaves out the limit and so uses the default.
  EXPECT_EQ(readBuiltProgram(files, u"/none.rdf").outcome, BuiltProgramReading::Outcome::Missing);
}

// The runtime installed in a real folder.
class FolderRuntimeFiles : public PosixFileSystem {
 public:
  explicit FolderRuntimeFiles(std::string folder) : m_folder(std::move(folder)) {}
  Text programFolder() override { return fromUtf8(m_folder); }
  // The fixed name makes the runtime look for game.rdf in the given folder.
  Text programName() override { return u"game"; }
  Text programFile() override { return u"game.exe"; }
  // The runtime enters its program folder at start-up. Here that does nothing, so the process
  // keeps its own current directory.
  void changeDirectory(const Text&) override {}

 private:
  std::string m_folder;
};

// A large file of line ends is damaged, and found so in little memory and time.
TEST(BuiltProgramOnDisk, LargeFileOfLineEndsIsDamaged) {
  testing_support::ScratchFolder folder;
  {
    // The inner scope closes the stream, so the whole file is written out before the child reads
    // it.
    std::ofstream rdf(folder / "game.rdf", std::ios::binary);
    const std::string block(1 << 20, '\n');
    std::string lineEnds;
    // The step of two over 1,048,576 characters gives 524,288 pairs, which is again 1 MiB. Written
    // 48 times they make a file of 48 MiB with no record in it.
    for (size_t i = 0; i < block.size(); i += 2) lineEnds += "\r\n";
    for (int i = 0; i < 48; ++i) rdf << lineEnds;
  }
  const std::optional<int> result = testing_support::runBounded(256, 60, [&] {
    FakeHost fake;
    FolderRuntimeFiles files(folder.path());
    EndingProcesses processes;
    Host host{fake.windows, fake.dialogs, fake.sound, files, processes, fake.clock};
    const int status = RunBuiltProgram(host);
    const bool damaged =
        fake.dialogs.texts() == std::vector<Text>{u"game" + Text(message::kDamaged)};
    // Packs both findings into the one number that the child can return. Status 1 with the damage
    // message gives 11, status 1 with another message gives 10, and a child that yields no result
    // cannot equal 11 either.
    return status * 10 + (damaged ? 1 : 0);
  });
  EXPECT_EQ(result, 11);
}

TEST_F(RuntimeTest, PercentMIsTheProcessCommandLine) {
  // The quotes are part of the expected text: %m gives the command line as it stands, without
  // splitting or unquoting it.
  processes.line = u"-style fusion \"two words\"";
  EXPECT_EQ(runBuilt(u"msg(%m,t)\r\n"), 0);
  EXPECT_EQ(messages(), std::vector<Text>{u"-style fusion \"two words\""});
}

// Reads data.txt through a platform that fails with the number a test chooses.
class FailingData : public RuntimeFiles {
 public:
  std::unique_ptr<TextReader> openText(const Text& path, size_t maximumLine) override {
    // Only the path that the program's readfile names fails. Other files go to the base class, so
    // game.rdf itself can still be read and the failure arises inside a running statement.
    if (path == u"data.txt") throw Failure{number};
    return RuntimeFiles::openText(path, maximumLine);
  }
  int number = 0;
};

struct TableRow {
  int number;
  const char16_t* message;
};

// Runs the program over a second file system, while windows, dialogs, sound and processes stay
// those of the fixture, where the test can look at them.
class RuntimeErrorTable : public RuntimeTest, public ::testing::WithParamInterface<TableRow> {
 protected:
  RuntimeErrorTable() {
    // The same folder and file name keep the program's name "game", which the messages for numbers
    // outside the table begin with.
    data.folder = files.folder;
    data.file = files.file;
  }
  FailingData data;
  Host failing{fake.windows, fake.dialogs, fake.sound, data, processes, fake.clock};
};

TEST_P(RuntimeErrorTable, ShowsTheMessageCleansUpAndEnds) {
  data.number = GetParam().number;
  data.files[data.folder + u"/game.rdf"] =
      encodedProgram(u"readfile(a,1,data.txt)\r\nmsg(never,t)\r\n") + u"\r\n";
  // Starts at a value that no expected end has, so a run that sets no status cannot pass.
  int status = -1;
  try {
    status = RunBuiltProgram(failing);
  } catch (const ProcessEnded& ended) {
    status = ended.status;
  }
  EXPECT_EQ(status, 1);
  EXPECT_EQ(processes.exited, std::vector<int>{1});
  // Exactly two boxes: the text for the number, then the closing message. A third would mean that
  // the msg after the failing readfile had run.
  ASSERT_EQ(fake.dialogs.boxes.size(), 2u);
  EXPECT_EQ(fake.dialogs.boxes[0].text, GetParam().message);
  EXPECT_EQ(fake.dialogs.boxes[0].title, kTitle);
  EXPECT_EQ(fake.dialogs.boxes[1].text, kClosing);
  EXPECT_EQ(fake.dialogs.boxes[1].title, kTitle);
  // The order counts as well as the set: windows 2 and 3 go before window 1.
  EXPECT_EQ(fake.windows.calls, (std::vector<std::string>{"destroy 2", "destroy 3", "destroy 1"}));
  EXPECT_EQ(fake.sound.requests, (std::vector<Text>{u"mci CLOSE BGM", u"wave 5"}));
}

// Each row is a run of its own. Numbers 75 and 76 share one text.
INSTANTIATE_TEST_SUITE_P(Rows, RuntimeErrorTable,
                         ::testing::Values(TableRow{5, u"ﾊﾟﾗﾒｰﾀ指定エラー"},
                                           TableRow{6, u"オーバーフロー"},
                                           TableRow{7, u"メモリ不足"}, TableRow{11, u"ｾﾞﾛ除算"},
                                           TableRow{53, u"指定のﾌｧｲﾙが見つかりません"},
                                           TableRow{75, u"無効ﾊﾟｽ指定"},
                                           TableRow{76, u"無効ﾊﾟｽ指定"},
                                           // Any other number: the program's name and the number.
                                           TableRow{9, u"game : 実行時ｴﾗｰ No. 9"},
                                           TableRow{13, u"game : 実行時ｴﾗｰ No. 13"},
                                           TableRow{62, u"game : 実行時ｴﾗｰ No. 62"}));

TEST_F(RuntimeTest, StatementsFailAsBuiltProgramsDo) {
  const struct {
    const char16_t* program;
    const char16_t* message;
  } kCases[] = {
      // A line that matches no statement.
      {u"nothing here\r\n", u"無効ステートメント発生"},
      // The blank before "=" is the variable letter.
      {u"a = 5\r\n", u"game : 実行時ｴﾗｰ No. 9"},
      {u"a=1\r\na/0\r\n", u"ｾﾞﾛ除算"},
      {u"random(1\r\n", u"ﾊﾟﾗﾒｰﾀ指定エラー"},
  };
  for (const auto& c : kCases) {
    // One fixture serves all the cases, so boxes and exits of the case before must go first.
    fake.dialogs.boxes.clear();
    processes.exited.clear();
    // The added msg would show a further box if the program went on after its failing statement.
    EXPECT_EQ(runBuilt(Text(c.program) + u"msg(never,t)\r\n"), 1);
    EXPECT_EQ(messages(), (std::vector<Text>{c.message, Text(kClosing)})) << toUtf8(c.program);
    EXPECT_EQ(processes.exited, std::vector<int>{1});
  }
}

TEST_F(RuntimeTest, AssignmentAndArithmeticStopAtTheirSemicolon) {
  // What follows the semicolon is ignored, so a is 5 and b is 2 * 3 = 6. The program has one blank
  // between the two values and the message has two, so one of them comes from the run itself.
  EXPECT_EQ(runBuilt(u"a=5;rest\r\nb=2\r\nb*3;x\r\nmsg($a $b,t)\r\n"), 0);
  EXPECT_EQ(messages(), std::vector<Text>{u"5  6"});
}

TEST_F(RuntimeTest, FailureOutsideAHandlerStopsTheProgram) {
  fake.clock.randoms = {0.99999994f};
  EXPECT_EQ(runBuilt(u"msg(%r,t)\r\nmsg(never,t)\r\n"), 1);
  EXPECT_EQ(messages(), std::vector<Text>{u" 1" + Text(message::kLineUnexpected) + u" 6" +
                                          Text(message::kReportToAuthor)});
  fake.dialogs.boxes.clear();
  EXPECT_EQ(runBuilt(u"screen(1\r\nmsg(never,t)\r\n"), 1);
  EXPECT_EQ(messages(), std::vector<Text>{u" 1" + Text(message::kLineParameter)});
  // Both failures stop the program by returning 1. Unlike those of the error table, they neither
  // ask for a process exit nor show the closing message.
  EXPECT_TRUE(processes.exited.empty());
}

TEST_F(RuntimeTest, BlockMessagesDoNotEndTheProgram) {
  // An /endif without an if shows its box under the editor's title, then the next line runs and
  // the status stays 0.
  EXPECT_EQ(runBuilt(u"/endif\r\nmsg(after,t)\r\n"), 0);
  EXPECT_EQ(messages(),
            (std::vector<Text>{u" 1" + Text(message::kEndifHead) + u"\r\r" + Text(message::kNoIf),
                               u"after"}));
  EXPECT_EQ(fake.dialogs.boxes[0].title, message::kEditorTitle);
}

TEST_F(RuntimeTest, BlocksAndLoopsRunByTheirCodes) {
  // The loop takes i through 1, 2 and 3. Only 2 meets the condition and shows "two"; 1 and 3 go to
  // the /elseall branch and show the value of i.
  EXPECT_EQ(runBuilt(u"go/(i=1,3,1)\r\nif/($i=2)\r\nmsg(two,t)\r\n/elseall\r\nmsg($i,t)\r\n"
                     u"/endif\r\n/back\r\n"),
            0);
  EXPECT_EQ(messages(), (std::vector<Text>{u"1", u"two", u"3"}));
}

TEST_F(RuntimeTest, PowerRequestsAreMadeAndTheProgramGoesOn) {
  // The fake only records the requests, so the program reaches its last line. The capitals of
  // !DOWN show that the case of the statement does not matter.
  EXPECT_EQ(runBuilt(u"!reboot\r\n!DOWN\r\nmsg(after,t)\r\n"), 0);
  EXPECT_EQ(processes.power, (std::vector<int>{67, 1}));
  EXPECT_EQ(messages(), std::vector<Text>{u"after"});
}

TEST_F(RuntimeTest, ChangeStartsTheProgramAndEnds) {
  EXPECT_EQ(runBuilt(u"change(Other.exe /x)\r\nmsg(never,t)\r\n"), 0);
  // The text between the brackets is handed on whole, arguments included, and then the process
  // exits with 0 before the next line.
  EXPECT_EQ(processes.started, std::vector<Text>{u"Other.exe /x"});
  EXPECT_EQ(processes.exited, std::vector<int>{0});
  EXPECT_TRUE(messages().empty());
}

TEST_F(RuntimeTest, FailedChangeEndsWithTheTableMessage) {
  // The failed start takes the path of a table failure: the text of number 53, the closing message
  // and exit 1 in place of 0.
  processes.startFailure = failure::kFileNotFound;
  EXPECT_EQ(runBuilt(u"change(missing)\r\nmsg(never,t)\r\n"), 1);
  EXPECT_EQ(messages(), (std::vector<Text>{u"指定のﾌｧｲﾙが見つかりません", Text(kClosing)}));
  EXPECT_EQ(processes.exited, std::vector<int>{1});
}

TEST_F(RuntimeTest, RestartStartsTheBuiltProgramsOwnFile) {
  EXPECT_EQ(runBuilt(u"/restart\r\nmsg(never,t)\r\n"), 0);
  // A folder with blanks in its name makes the runtime put the whole path in quotes, where the
  // first run's path had none. The list of started programs then holds both runs.
  files.folder = u"/home/u/my games/game";
  files.files[files.folder + u"/game.rdf"] = encodedProgram(u"/restart\r\n") + u"\r\n";
  EXPECT_EQ(start(), 0);
  EXPECT_EQ(processes.started, (std::vector<Text>{u"/opt/games/game/game.exe",
                                                  u"\"/home/u/my games/game/game.exe\""}));
  EXPECT_EQ(processes.startWindows,
            (std::vector<StartWindow>{StartWindow::Minimised, StartWindow::Minimised}));
  EXPECT_EQ(processes.exited, (std::vector<int>{0, 0}));
  EXPECT_TRUE(messages().empty());
}

TEST_F(RuntimeTest, EndStopsTheProgramWithoutAnEndMessage) {
  // The run ends with 0 after the first message, and the clean-up requests are still made.
  EXPECT_EQ(runBuilt(u"msg(one,t)\r\n/end\r\nmsg(never,t)\r\n"), 0);
  EXPECT_EQ(messages(), std::vector<Text>{u"one"});
  EXPECT_EQ(fake.sound.requests, (std::vector<Text>{u"mci CLOSE BGM", u"wave 5"}));
}

}  // namespace
}  // namespace wendro::testing
