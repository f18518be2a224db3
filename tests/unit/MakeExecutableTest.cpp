// MakeExecutable: the name, the folder, the copies and the messages of a build.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ErrorReporter.h"
#include "engine/Messages.h"
#include "engine/ProgramStore.h"
#include "host/posix/PosixFileSystem.h"
#include "standalone/MakeExecutable.h"
#include "standalone/RuntimeFile.h"
#include "standalone/StandaloneMessages.h"
#include "unit/BuiltProgram.h"

namespace wendro::testing {
namespace {

// Files in memory with folders made and copies made, failing as a test chooses.
class BuildFiles : public FakeFiles {
 public:
  void makeDirectory(const Text& path) override {
    made.push_back(path);
    if (folderFailure) throw Failure{*folderFailure};
  }
  void copyFile(const Text& source, const Text& target) override {
    copies.push_back(target);
    if (copyFailure) throw Failure{*copyFailure};
    const auto found = files.find(source);
    if (found == files.end()) throw Failure{failure::kFileNotFound};
    files[target] = found->second;
  }
  bool findFirstFile(const Text& pattern) override { return files.count(pattern) == 1; }

  std::optional<int> folderFailure;
  std::optional<int> copyFailure;
  std::vector<Text> made;
  std::vector<Text> copies;
};

struct NameCase {
  const char16_t* path;
  const char16_t* name;
};

class BuiltName : public ::testing::TestWithParam<NameCase> {};

TEST_P(BuiltName, IsTheFileNameWithoutItsLastFourCharacters) {
  EXPECT_EQ(builtName(GetParam().path), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, BuiltName,
    ::testing::Values(NameCase{u"C:\\work\\game.prg", u"game"},
                      NameCase{u"/home/u/game.prg", u"game"},
                      NameCase{u"/home/u/game.txt", u"game"},
                      NameCase{u"/home/u/gamefile", u"game"},
                      NameCase{u"C:\\a/b\\My Game.PRG", u"My Game"}, NameCase{u"game.prg", u"game"},
                      // Four characters or fewer: the name without its extension, else
                      // "program".
                      NameCase{u"/home/u/abcd", u"abcd"}, NameCase{u"/home/u/a.pr", u"a"},
                      NameCase{u"/home/u/.prg", u"program"}, NameCase{u"/home/u/", u"program"},
                      NameCase{u"", u"program"}, NameCase{u"/home/u/...prg", u"program"},
                      NameCase{u"/home/u/..prg", u"program"}));

// The start of a program of this platform: a 64-bit ELF header with one loaded segment of
// [loaded] bytes, [size] bytes in all; each character a byte.
Text executable(size_t size, size_t loaded, char16_t type = 3) {
  Text bytes(size, u'\0');
  auto put = [&](size_t at, std::uint64_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<char16_t>(value >> 8 * i & 0xFF);
  };
  bytes.replace(0, 4,
                u"\x7f"
                u"ELF");
  put(4, 2, 1);      // 64-bit
  put(5, 1, 1);      // little-endian
  put(16, type, 2);  // a position-independent executable
  put(32, 64, 8);    // the table of segments, right after the header
  put(54, 56, 2);
  put(56, 1, 2);
  put(64, 1, 4);  // loaded, from the start of the file
  put(64 + 32, loaded, 8);
  return bytes;
}

class MakeExecutableTest : public ::testing::Test {
 protected:
  MakeExecutableTest() {
    files.files[u"/opt/wendro/kelpartm.ems"] = kRuntime;
    files.files[u"/opt/wendro/libwendro_gui.so"] = u"the windowed part";
    files.files[u"/opt/wendro/libwendro_sound.so"] = u"the sound part";
  }
  const Text kRuntime = executable(200, 200);

  bool make(const Text& program, const Text& path = u"C:\\work\\game.prg") {
    return MakeExecutable(path, program, u"C:\\tool", files, dialogs);
  }
  std::vector<Text> messages() const { return dialogs.texts(); }

  BuildFiles files;
  FakeDialogs dialogs;
};

TEST_F(MakeExecutableTest, MakesTheFolderWithTheRuntimeAndTheEncodedProgram) {
  ASSERT_TRUE(make(u"msg(できた,t)\r\n"));
  EXPECT_EQ(files.made, std::vector<Text>{u"C:\\tool/game"});
  EXPECT_EQ(files.files[u"C:\\tool/game/game.exe"], kRuntime);
  // The parts go with it, so that the folder runs wherever it is moved.
  EXPECT_EQ(files.files[u"C:\\tool/game/libwendro_gui.so"], u"the windowed part");
  EXPECT_EQ(files.files[u"C:\\tool/game/libwendro_sound.so"], u"the sound part");
  EXPECT_EQ(files.files[u"C:\\tool/game/game.rdf"], encodedProgram(u"msg(できた,t)\r\n") + u"\r\n");
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, Text(message::kBuiltFolder) + u"C:\\tool/game\r" +
                                       Text(message::kBuiltProgram) + u"game.exe\r" +
                                       Text(message::kBuildDone));
  EXPECT_EQ(dialogs.boxes[0].title, message::kBuildTitle);
}

TEST_F(MakeExecutableTest, BuildsTheTextAsShownNotTheFile) {
  files.files[u"C:\\work\\game.prg"] = u"bell\r\n";
  ASSERT_TRUE(make(u"msg(unsaved,t)\r\n"));
  EXPECT_EQ(files.files[u"C:\\tool/game/game.rdf"],
            encodedProgram(u"msg(unsaved,t)\r\n") + u"\r\n");
}

TEST_F(MakeExecutableTest, UsesAFolderThatExistsAndReplacesItsFiles) {
  files.folderFailure = failure::kPathFileAccess;
  files.files[u"C:\\tool/game/game.rdf"] = u"old";
  ASSERT_TRUE(make(u"bell\r\n"));
  EXPECT_EQ(files.files[u"C:\\tool/game/game.rdf"], encodedProgram(u"bell\r\n") + u"\r\n");
}

// A runtime file that is missing, or not a whole program, is reported before anything is
// made: no folder, no copy.
TEST_F(MakeExecutableTest, RuntimeThatIsNoWholeProgramIsReportedBeforeAnythingIsMade) {
  const std::optional<Text> runtimes[] = {
      std::nullopt,                        // missing
      Text(),                              // empty
      Text(200, u'x'),                     // not a program
      executable(199, 200),                // cut short
      executable(200, 200).substr(0, 60),  // its header cut
      executable(200, 200, 1),             // a relocatable object, not a program
  };
  for (const std::optional<Text>& runtime : runtimes) {
    if (runtime) {
      files.files[u"/opt/wendro/kelpartm.ems"] = *runtime;
    } else {
      files.files.erase(u"/opt/wendro/kelpartm.ems");
    }
    dialogs.boxes.clear();
    EXPECT_FALSE(make(u"bell\r\n"));
    EXPECT_EQ(messages(), std::vector<Text>{Text(message::kRuntimeMissing)});
    EXPECT_EQ(dialogs.boxes[0].title, message::kEditorTitle);
    EXPECT_TRUE(files.made.empty());
    EXPECT_TRUE(files.copies.empty());
  }
}

// The program that this build made is a whole program, and the check reads only its start.
TEST(RuntimeFile, TheRuntimeOfThisBuildIsAWholeProgram) {
  PosixFileSystem files;
  // The tests stand in build/tests, the product in build/bin.
  const Text runtime = files.programFolder() + u"/../bin/kelpartm.ems";
  EXPECT_TRUE(isCompleteExecutable(files, runtime));
  const FileStart start = files.readFileStart(runtime, kExecutableStart);
  EXPECT_EQ(start.bytes.size(), kExecutableStart);
  EXPECT_GT(start.size, kExecutableStart);
  FileStart cut = start;
  cut.size -= 1;
  EXPECT_FALSE(isCompleteExecutable(cut));
}

TEST_F(MakeExecutableTest, AMissingPartIsNamedAndNothingIsCopied) {
  for (const Text part : {u"libwendro_gui.so", u"libwendro_sound.so"}) {
    const Text path = u"/opt/wendro/" + part;
    const Text kept = files.files[path];
    files.files.erase(path);
    dialogs.boxes.clear();
    EXPECT_FALSE(make(u"bell\r\n"));
    EXPECT_EQ(messages(), std::vector<Text>{u"必要なﾌｧｲﾙ " + part + u" が見つかりません"});
    EXPECT_EQ(dialogs.boxes[0].title, message::kEditorTitle);
    EXPECT_TRUE(files.copies.empty());
    files.files[path] = kept;
  }
}

struct CopyFailure {
  std::optional<int> folder;  // the failure of making the folder
  int copy;                   // the failure of the copies
  int shown;                  // the failure whose message gives the reason
};

class FolderNotWritten : public MakeExecutableTest,
                         public ::testing::WithParamInterface<CopyFailure> {};

TEST_P(FolderNotWritten, IsReportedWithTheFolderAndTheReason) {
  files.folderFailure = GetParam().folder;
  files.copyFailure = GetParam().copy;
  EXPECT_FALSE(make(u"bell\r\n"));
  const auto reason = editorMessageText(GetParam().shown);
  const Text expected = u"C:\\tool/game" + Text(message::kFolderNotWritten) + u"\r" +
                        (reason ? Text(*reason) : u" 70" + Text(message::kFallbackTail));
  EXPECT_EQ(messages(), std::vector<Text>{expected});
  EXPECT_EQ(dialogs.boxes[0].title, message::kEditorTitle);
  EXPECT_EQ(files.copies.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FolderNotWritten,
    ::testing::Values(
        // A folder that could not be made leaves the copy no folder: the folder's reason.
        CopyFailure{failure::kPathFileAccess, failure::kPathNotFound, failure::kPathFileAccess},
        CopyFailure{failure::kDiskFull, failure::kFileNotFound, failure::kDiskFull},
        // A folder that exists but cannot take the files: the copy's reason.
        CopyFailure{failure::kPathFileAccess, failure::kPathFileAccess, failure::kPathFileAccess},
        CopyFailure{std::nullopt, failure::kDiskFull, failure::kDiskFull},
        CopyFailure{std::nullopt, 70, 70}));

TEST_F(MakeExecutableTest, NothingIsMadeAfterAPreprocessorMessage) {
  EXPECT_FALSE(make(u"/* open\r\n"));
  EXPECT_EQ(messages(), std::vector<Text>{Text(message::kCommentEndMissing)});
  EXPECT_TRUE(files.made.empty());
  EXPECT_TRUE(files.copies.empty());
}

TEST_F(MakeExecutableTest, NothingIsMadeWhenTheStoreCannotBeWritten) {
  files.storeWritable = false;
  EXPECT_FALSE(make(u"bell\r\n"));
  EXPECT_EQ(messages(), std::vector<Text>{ProgramStore(files, dialogs).path() + u"\r\r" +
                                          Text(message::kStoreNotWritten)});
  EXPECT_TRUE(files.made.empty());
}

}  // namespace
}  // namespace wendro::testing
