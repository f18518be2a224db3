// The stand-alone runtime: its start-up, its error table and closing message, and the
// statements it carries out, over the recording fake host.
#include <gtest/gtest.h>

#include "engine/Messages.h"
#include "standalone/StandaloneMessages.h"
#include "unit/BuiltProgram.h"

namespace wendro::testing {
namespace {

constexpr TextView kTitle = u"Windows 32bit application";
constexpr TextView kClosing = u"エラーにより終了しました";

TEST_F(RuntimeTest, RunsTheEncodedProgramOfItsOwnNameInItsOwnFolder) {
  EXPECT_EQ(runBuilt(u"msg(はい,t)\r\nmsg(%c,t)\r\n"), 0);
  EXPECT_EQ(files.entered, std::vector<Text>{u"/opt/games/game"});
  EXPECT_EQ(messages(), (std::vector<Text>{u"はい", u"/home/user"}));
  EXPECT_EQ(fake.sound.requests, (std::vector<Text>{u"mci CLOSE BGM", u"wave 5"}));
  EXPECT_TRUE(processes.exited.empty());
  // The store holds the decoded program.
  EXPECT_EQ(files.store(), builtProgram(u"msg(はい,t)\r\nmsg(%c,t)\r\n") + u"\r\n");
}

TEST_F(RuntimeTest, MissingEncodedFileEndsWithItsMessage) {
  EXPECT_EQ(start(), 1);
  ASSERT_EQ(fake.dialogs.boxes.size(), 1u);
  EXPECT_EQ(fake.dialogs.boxes[0].text, u"必要なﾌｧｲﾙ game.rdf が見つかりません");
  EXPECT_EQ(fake.dialogs.boxes[0].title, u"ｴﾗｰによる終了");
  EXPECT_TRUE(fake.sound.requests.empty());
}

TEST_F(RuntimeTest, RenamedCopyLooksForTheFileOfItsNewName) {
  files.files[files.folder + u"/game.rdf"] = encodedProgram(u"msg(game,t)\r\n") + u"\r\n";
  files.file = u"other.exe";
  EXPECT_EQ(start(), 1);
  EXPECT_EQ(messages(), std::vector<Text>{u"必要なﾌｧｲﾙ other.rdf が見つかりません"});
  files.files[files.folder + u"/other.rdf"] = encodedProgram(u"msg(other,t)\r\n") + u"\r\n";
  EXPECT_EQ(start(), 0);
  EXPECT_EQ(messages().back(), u"other");
}

TEST_F(RuntimeTest, DamagedEncodedFileIsNotRun) {
  files.files[files.folder + u"/game.rdf"] = u"msg(plain text,t)\r\n";
  EXPECT_EQ(start(), 1);
  EXPECT_EQ(messages(), std::vector<Text>{u"game" + Text(message::kDamaged)});
  EXPECT_EQ(fake.dialogs.boxes[0].title, u"ｴﾗｰによる終了");
}

TEST_F(RuntimeTest, PercentMIsTheProcessCommandLine) {
  processes.line = u"-style fusion \"two words\"";
  EXPECT_EQ(runBuilt(u"msg(%m,t)\r\n"), 0);
  EXPECT_EQ(messages(), std::vector<Text>{u"-style fusion \"two words\""});
}

// Reads data.txt through a platform that fails with the number a test chooses.
class FailingData : public RuntimeFiles {
 public:
  std::unique_ptr<TextReader> openText(const Text& path, size_t maximumLine) override {
    if (path == u"data.txt") throw Failure{number};
    return RuntimeFiles::openText(path, maximumLine);
  }
  int number = 0;
};

struct TableRow {
  int number;
  const char16_t* message;
};

class RuntimeErrorTable : public RuntimeTest, public ::testing::WithParamInterface<TableRow> {
 protected:
  RuntimeErrorTable() {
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
  int status = -1;
  try {
    status = RunBuiltProgram(failing);
  } catch (const ProcessEnded& ended) {
    status = ended.status;
  }
  EXPECT_EQ(status, 1);
  EXPECT_EQ(processes.exited, std::vector<int>{1});
  ASSERT_EQ(fake.dialogs.boxes.size(), 2u);
  EXPECT_EQ(fake.dialogs.boxes[0].text, GetParam().message);
  EXPECT_EQ(fake.dialogs.boxes[0].title, kTitle);
  EXPECT_EQ(fake.dialogs.boxes[1].text, kClosing);
  EXPECT_EQ(fake.dialogs.boxes[1].title, kTitle);
  EXPECT_EQ(fake.windows.calls, (std::vector<std::string>{"destroy 2", "destroy 3", "destroy 1"}));
  EXPECT_EQ(fake.sound.requests, (std::vector<Text>{u"mci CLOSE BGM", u"wave 5"}));
}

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
    fake.dialogs.boxes.clear();
    processes.exited.clear();
    EXPECT_EQ(runBuilt(Text(c.program) + u"msg(never,t)\r\n"), 1);
    EXPECT_EQ(messages(), (std::vector<Text>{c.message, Text(kClosing)})) << toUtf8(c.program);
    EXPECT_EQ(processes.exited, std::vector<int>{1});
  }
}

TEST_F(RuntimeTest, AssignmentAndArithmeticStopAtTheirSemicolon) {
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
  EXPECT_TRUE(processes.exited.empty());
}

TEST_F(RuntimeTest, BlockMessagesDoNotEndTheProgram) {
  EXPECT_EQ(runBuilt(u"/endif\r\nmsg(after,t)\r\n"), 0);
  EXPECT_EQ(messages(),
            (std::vector<Text>{u" 1" + Text(message::kEndifHead) + u"\r\r" + Text(message::kNoIf),
                               u"after"}));
  EXPECT_EQ(fake.dialogs.boxes[0].title, message::kEditorTitle);
}

TEST_F(RuntimeTest, BlocksAndLoopsRunByTheirCodes) {
  EXPECT_EQ(runBuilt(u"go/(i=1,3,1)\r\nif/($i=2)\r\nmsg(two,t)\r\n/elseall\r\nmsg($i,t)\r\n"
                     u"/endif\r\n/back\r\n"),
            0);
  EXPECT_EQ(messages(), (std::vector<Text>{u"1", u"two", u"3"}));
}

TEST_F(RuntimeTest, PowerRequestsAreMadeAndTheProgramGoesOn) {
  EXPECT_EQ(runBuilt(u"!reboot\r\n!DOWN\r\nmsg(after,t)\r\n"), 0);
  EXPECT_EQ(processes.power, (std::vector<int>{67, 1}));
  EXPECT_EQ(messages(), std::vector<Text>{u"after"});
}

TEST_F(RuntimeTest, ChangeStartsTheProgramAndEnds) {
  EXPECT_EQ(runBuilt(u"change(Other.exe /x)\r\nmsg(never,t)\r\n"), 0);
  EXPECT_EQ(processes.started, std::vector<Text>{u"Other.exe /x"});
  EXPECT_EQ(processes.exited, std::vector<int>{0});
  EXPECT_TRUE(messages().empty());
}

TEST_F(RuntimeTest, FailedChangeEndsWithTheTableMessage) {
  processes.startFailure = failure::kFileNotFound;
  EXPECT_EQ(runBuilt(u"change(missing)\r\nmsg(never,t)\r\n"), 1);
  EXPECT_EQ(messages(), (std::vector<Text>{u"指定のﾌｧｲﾙが見つかりません", Text(kClosing)}));
  EXPECT_EQ(processes.exited, std::vector<int>{1});
}

TEST_F(RuntimeTest, RestartStartsTheBuiltProgramsOwnFile) {
  EXPECT_EQ(runBuilt(u"/restart\r\nmsg(never,t)\r\n"), 0);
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
  EXPECT_EQ(runBuilt(u"msg(one,t)\r\n/end\r\nmsg(never,t)\r\n"), 0);
  EXPECT_EQ(messages(), std::vector<Text>{u"one"});
  EXPECT_EQ(fake.sound.requests, (std::vector<Text>{u"mci CLOSE BGM", u"wave 5"}));
}

}  // namespace
}  // namespace wendro::testing
