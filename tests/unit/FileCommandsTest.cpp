// The file, folder and process statements over a recording host: what each
// statement hands to the platform, and what a failing one reports.
#include <gtest/gtest.h>

#include <optional>

#include "commands/Commands.h"
#include "engine/Engine.h"
#include "fake/FakeHost.h"
#include "unit/BuiltProgram.h"

namespace wendro::testing {
namespace {

// Records every file-system request; throws [failWith] when it is set.
class RecordingFiles : public FakeFiles {
 public:
  void copyFile(const Text& source, const Text& target) override {
    record(u"copy " + source + u"|" + target);
  }
  void deleteFile(const Text& path) override { record(u"delete " + path); }
  void makeDirectory(const Text& path) override { record(u"mkdir " + path); }
  void changeDirectory(const Text& path) override { record(u"chdir " + path); }
  void changeDrive(const Text& letter) override { record(u"drive " + letter); }
  // A set failWith throws out of record, so found is returned only by a search that succeeds.
  bool findFirstFile(const Text& pattern) override {
    record(u"find " + pattern);
    return found;
  }

  std::vector<Text> requests;
  // Empty means that requests succeed. Once set, it applies to every later request, not just to
  // the next one.
  std::optional<int> failWith;
  bool found = true;

 private:
  // The request is stored before the throw, so a test can also see what a failing statement asked
  // for.
  void record(const Text& request) {
    requests.push_back(request);
    if (failWith) throw Failure{*failWith};
  }
};

// Throws [failWith] from start when it is set.
class FailingProcesses : public FakeProcesses {
 public:
  // The base class is called first, so that a start that fails has still passed through the fake's
  // own handling.
  void start(const Text& commandLine, StartWindow window) override {
    FakeProcesses::start(commandLine, window);
    if (failWith) throw Failure{*failWith};
  }
  std::optional<int> failWith;
};

// Runs programs on an engine whose host takes files and processes from this fixture and the rest
// from fake. Tests must therefore look at files and processes here, since fake's own ones are not
// what the engine reaches. Members are initialised in the order they are declared, so host and
// frontend have to stay above engine, which is made from them.
class FileCommands : public ::testing::Test {
 protected:
  explicit FileCommands(EnginePolicy policy = {}) : engine(makeEngine(host, frontend, policy)) {}

  // In mode 0 a failure is shown in a box and the next line still runs. Tests with a statement
  // after the failing one depend on this default.
  void run(const Text& program, int mode = 0) {
    engine.state().ErrorMode = static_cast<std::int16_t>(mode);
    engine.StartRun(program);
  }
  std::vector<Text> messages() const { return fake.dialogs.texts(); }

  FakeHost fake;
  RecordingFiles files;
  FailingProcesses processes;
  Host host{fake.windows, fake.dialogs, fake.sound, files, processes, fake.clock};
  PlainFrontend frontend;
  Engine engine;
};

// The request is the exact text that RecordingFiles writes: a verb, a blank and the parameters,
// with a bar between the source and target of a copy.
struct RequestCase {
  const char16_t* line;
  const char16_t* request;
};

class FileRequest : public FileCommands, public ::testing::WithParamInterface<RequestCase> {};

// Each row gets its own fixture, so exactly one request proves that the statement asked once and
// for nothing else. The count is asserted first because the element is read right after it.
TEST_P(FileRequest, HandsThePlatformTheParameters) {
  run(GetParam().line);
  EXPECT_TRUE(messages().empty());
  ASSERT_EQ(files.requests.size(), 1u) << toUtf8(GetParam().line);
  EXPECT_EQ(files.requests[0], GetParam().request);
}

// In the second row the escaped comma does not separate, so the source is (x).txt and the target
// y,z.txt. The two blanks expected for drive( d) are the one after the verb and the blank taken as
// the drive letter. An empty drive() still makes a request, with an empty letter.
INSTANTIATE_TEST_SUITE_P(Statements, FileRequest,
                         ::testing::Values(
                             // The written case is restored; escapes are turned back; the last
                             // parameter keeps its commas.
                             RequestCase{u"copy(Data\\A.TXT,B.txt)", u"copy Data\\A.TXT|B.txt"},
                             RequestCase{u"COPY(%(x%).txt,y%,z.txt)", u"copy (x).txt|y,z.txt"},
                             RequestCase{u"copy(a,b,c)", u"copy a|b,c"},
                             RequestCase{u"delete(Old File.TXT)", u"delete Old File.TXT"},
                             RequestCase{u"delete(100%%.txt)", u"delete 100%.txt"},
                             RequestCase{u"chdir(C:\\Temp %(1%))", u"chdir C:\\Temp (1)"},
                             RequestCase{u"mkdir(New$$)", u"mkdir New$"},
                             // drive reads the lower-case statement, its first character only.
                             RequestCase{u"drive(D:)", u"drive d"},
                             RequestCase{u"drive(d)", u"drive d"},
                             RequestCase{u"drive( d)", u"drive  "},
                             RequestCase{u"drive()", u"drive "},
                             RequestCase{u"filesrc(a,*.TXT)", u"find *.TXT"}));

struct FailureCase {
  const char16_t* line;
  // Empty where the statement itself finds the fault, such as a missing parameter or a bad
  // variable letter. Otherwise it is the number that the platform throws.
  std::optional<int> platformFailure;
  const char16_t* tail;  // label, head and message that end the report
};

class FileFailure : public FileCommands, public ::testing::WithParamInterface<FailureCase> {};

// The number is set on both recorders because rows for execute fail in processes and the other
// platform failures come from files. The report must open with the statement as written and end
// with the row's tail.
TEST_P(FileFailure, ReportsUnderItsLabel) {
  files.failWith = GetParam().platformFailure;
  processes.failWith = GetParam().platformFailure;
  run(Text(GetParam().line) + u"\r\n");
  ASSERT_EQ(messages().size(), 1u) << toUtf8(GetParam().line);
  const Text text = messages()[0];
  const Text tail = GetParam().tail;
  // The smaller of the two sizes keeps the unsigned subtraction from wrapping when a report is
  // shorter than its tail. Such a report then fails the comparison instead of throwing from
  // substr.
  EXPECT_EQ(text.substr(text.size() - std::min(text.size(), tail.size())), tail) << toUtf8(text);
  EXPECT_EQ(text.substr(0, text.find(u'\r')), GetParam().line);
}

// The label is a text of its own, not the keyword: copy reports as Filecopy. A number gives the
// same message under each label, as 76 does for chdir, mkdir and filesrc. The last row covers a
// number without a message, which is reported as the number and the word error.
INSTANTIATE_TEST_SUITE_P(
    Statements, FileFailure,
    ::testing::Values(
        FailureCase{u"copy(a.txt)", std::nullopt,
                    u"Filecopy命令 ： \r\rﾊﾟﾗﾒｰﾀが指定されていません"},
        FailureCase{u"copy(a,b)", 53, u"Filecopy命令 ： \r\r指定のﾌｧｲﾙが見つかりません"},
        FailureCase{u"copy(a,b)", 61, u"Filecopy命令 ： \r\rﾃﾞｨｽｸの空き容量が不足しています"},
        FailureCase{u"delete(x", std::nullopt, u"Delete命令 ： \r\rﾊﾟﾗﾒｰﾀが指定されていません"},
        FailureCase{u"delete(*.txt)", 75,
                    u"Delete命令 ： \r\rﾄﾞﾗｲﾌﾞの準備ができていないか、ﾊﾟｽ\u0019ﾌｧｲﾙ名が無効です"},
        FailureCase{u"drive(d:)", 68, u"Drive命令 ： \r\rﾃﾞｨｽｸが準備されていません"},
        FailureCase{u"chdir(c:\\temp", std::nullopt,
                    u"Chdir命令 ： \r\rﾊﾟﾗﾒｰﾀが指定されていません"},
        FailureCase{u"chdir(none)", 76, u"Chdir命令 ： \r\r指定のﾊﾟｽが見つかりません"},
        FailureCase{u"mkdir(a\\b)", 76, u"Mkdir命令 ： \r\r指定のﾊﾟｽが見つかりません"},
        FailureCase{u"folder(x", std::nullopt, u"Folder命令 ： \r\rﾊﾟﾗﾒｰﾀが指定されていません"},
        FailureCase{u"filesrc(a)", std::nullopt, u"filescr命令 ： \r\rﾊﾟﾗﾒｰﾀが指定されていません"},
        FailureCase{u"filesrc(A,x)", std::nullopt,
                    u"filescr命令 ： \r\r変数がａからｚの範囲内で指定されていません"},
        FailureCase{u"filesrc(a,none\\*.txt)", 76, u"filescr命令 ： \r\r指定のﾊﾟｽが見つかりません"},
        FailureCase{u"execute(missing)", 53, u"execute命令 ： \r\r指定のﾌｧｲﾙが見つかりません"},
        FailureCase{u"execute(x", std::nullopt, u"execute命令 ： \r\rﾊﾟﾗﾒｰﾀが指定されていません"},
        FailureCase{u"copy(a,b)", 70, u"Filecopy命令 ： \r\r 70 error"}));

// The boxes of both runs collect in the same fake, so the two answers are compared together at the
// end.
TEST_F(FileCommands, FilesrcStoresYesOrNo) {
  files.found = true;
  run(u"filesrc(a,*.txt)\r\nmsg($a,v)");
  files.found = false;
  run(u"filesrc(b,*.bmp)\r\nmsg($b,v)");
  EXPECT_EQ(messages(), (std::vector<Text>{u"y", u"n"}));
}

// The capital A is no variable, yet the request is there: the letter is checked only when the
// answer is to be stored, after the platform has searched.
TEST_F(FileCommands, FilesrcWithABadLetterFailsAfterTheSearch) {
  run(u"filesrc(A,*.txt)");
  ASSERT_EQ(files.requests.size(), 1u);
  EXPECT_EQ(files.requests[0], u"find *.txt");
}

// The first box is the failure report and the second shows the variable, which a failed search
// must not overwrite with y or n.
TEST_F(FileCommands, FailedFilesrcKeepsTheVariable) {
  files.failWith = 76;
  run(u"a=kept\r\nfilesrc(a,none\\*.txt)\r\nmsg($a,v)");
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1], u"kept");
}

TEST_F(FileCommands, FilesrcPatternComesFromTheWrittenCase) {
  run(u"filesrc(c,ReadMe.TXT)\r\nmsg($c,v)");
  EXPECT_EQ(files.requests.at(0), u"find ReadMe.TXT");
  EXPECT_EQ(messages(), std::vector<Text>{u"y"});
}

// The mkdir request proves that the run went past execute, and the empty exit list that starting a
// program does not end this one, unlike change in the runtime.
TEST_F(FileCommands, ExecuteStartsInANormalWindowAndGoesOn) {
  run(u"execute(Notepad ReadMe.txt)\r\nmkdir(after)");
  EXPECT_EQ(processes.started, std::vector<Text>{u"Notepad ReadMe.txt"});
  EXPECT_EQ(files.requests, std::vector<Text>{u"mkdir after"});
  EXPECT_TRUE(processes.exited.empty());
}

// The escaped comma comes back as part of the path, and the capitals stay as written.
TEST_F(FileCommands, FolderOpensThePathAsWritten) {
  run(u"folder(C:\\My Files%,Old)");
  EXPECT_EQ(processes.folders, std::vector<Text>{u"C:\\My Files,Old"});
}

// Neither a start nor an exit may be requested. The only trace is a box that names the line.
TEST_F(FileCommands, ChangeIsRefusedInTheEditor) {
  run(u"change(other.exe)", 2);
  EXPECT_TRUE(processes.started.empty());
  EXPECT_TRUE(processes.exited.empty());
  ASSERT_EQ(messages().size(), 1u);
  // The store's first line is always empty: the program's first line is 2.
  EXPECT_EQ(messages()[0], u" 2 行目：change 命令は編集時には行われません");
}

// The runtime's differences, with the editor's report of failures.
class ChangeInRuntime : public FileCommands {
 protected:
  ChangeInRuntime() : FileCommands(runtimePolicy(editorReporter())) {}
  // Runs [program] built, in error mode 0.
  void run(const Text& program) {
    // This run hides the one of the base class, so the tests below call it without naming an
    // engine function. It hands RunStore the built form of the program, where the base class gives
    // StartRun the plain text.
    engine.state().ErrorMode = 0;
    engine.RunStore(builtProgram(program));
  }
};

// Everything in the parentheses, arguments included, is passed on as one command line, and the
// process is then asked to end with status 0.
TEST_F(ChangeInRuntime, StartsTheProgramThenEnds) {
  run(u"change(Other.exe /x)");
  EXPECT_EQ(processes.started, std::vector<Text>{u"Other.exe /x"});
  EXPECT_EQ(processes.exited, std::vector<int>{0});
}

// The exit depends on a successful start. With failure 53 nothing is ended, the report is shown
// and the next statement still makes its folder.
TEST_F(ChangeInRuntime, FailedStartIsReportedAndTheRunGoesOn) {
  processes.failWith = 53;
  run(u"change(missing)\r\nmkdir(after)");
  EXPECT_TRUE(processes.exited.empty());
  EXPECT_EQ(files.requests, std::vector<Text>{u"mkdir after"});
  ASSERT_EQ(messages().size(), 1u);
  // The label is searched for anywhere in the box because the report has other text before it.
  EXPECT_NE(messages()[0].find(u"Change命令 ： "), Text::npos);
}

}  // namespace
}  // namespace wendro::testing
