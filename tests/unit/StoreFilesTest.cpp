// Where the program store lives on this platform, and files that replace others whole: made
// without a name, or under one that no other process can guess, never through a link, and
// never left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/ProgramStore.h"
#include "fake/FakeHost.h"
#include "host/posix/PosixFileSystem.h"
#include "host/posix/ReplacementFile.h"
#include "unit/ScratchFolder.h"

namespace wendro::testing {
namespace {

using testing_support::ScratchFolder;

// Sets the environment variable [name] for the scope, then puts back what it was.
class Variable {
 public:
  Variable(const char* name, const std::optional<std::string>& value) : m_name(name) {
    if (const char* had = std::getenv(name)) m_previous = had;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~Variable() {
    if (m_previous) {
      setenv(m_name, m_previous->c_str(), 1);
    } else {
      unsetenv(m_name);
    }
  }

 private:
  const char* m_name;
  std::optional<std::string> m_previous;
};

std::vector<std::string> entriesOf(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class StoreFiles : public ::testing::Test {
 protected:
  // Writes [text] to the store of the Windows directory and reads it back.
  std::vector<Text> writeThenRead(const Text& text) {
    ProgramStore store(m_files, m_dialogs);
    std::vector<Text> lines;
    EXPECT_TRUE(store.writeThenRead(text, lines))
        << (m_dialogs.boxes.empty() ? std::string() : toUtf8(m_dialogs.boxes[0].text));
    return lines;
  }

  PosixFileSystem m_files;
  FakeDialogs m_dialogs;
  ScratchFolder m_folder;
};

// A backslash in the folder's name is a character of that name here, not a separator.
TEST_F(StoreFiles, BackslashInTheWindowsDirectoryIsPartOfItsName) {
  const std::string windows = m_folder / "win\\dir";
  const Variable set("WENDRO_WINDIR", windows);
  EXPECT_EQ(writeThenRead(u"a\r\nb"), (std::vector<Text>{u"a", u"b"}));
  EXPECT_EQ(entriesOf(m_folder.path()), std::vector<std::string>{"win\\dir"});
  EXPECT_EQ(entriesOf(windows), (std::vector<std::string>{"trnce.dat", "trnce.lock"}));
  EXPECT_EQ(ProgramStore(m_files, m_dialogs).path(), fromUtf8(windows) + u"/trnce.dat");
}

// The default folder under a long home is used whole: the original platform's buffer is
// no property of the folder.
TEST_F(StoreFiles, LongHomeKeepsItsWholeFolder) {
  const std::string home = m_folder / std::string(125 - m_folder.path().size(), 'h');
  std::filesystem::create_directories(home);
  const Variable noFolder("WENDRO_WINDIR", std::nullopt);
  const Variable noData("XDG_DATA_HOME", std::nullopt);
  const Variable setHome("HOME", home);
  EXPECT_EQ(writeThenRead(u"x"), std::vector<Text>{u"x"});
  const std::string store = home + "/.local/share/wendro/trnce.dat";
  EXPECT_TRUE(std::filesystem::is_regular_file(store)) << store;
  EXPECT_EQ(ProgramStore(m_files, m_dialogs).path(), fromUtf8(store));
}

// A link planted where a write of the store could put its new file is never written
// through: the file it names stays as it was, and the store is written.
TEST_F(StoreFiles, PlantedLinksAreNeverWrittenThrough) {
  const std::string windows = m_folder / "win";
  const Variable set("WENDRO_WINDIR", windows);
  std::filesystem::create_directories(windows);
  m_folder.write("victim", "kept");
  for (const std::string& name :
       {"trnce.dat.tmp-" + std::to_string(getpid()),
        std::string(ReplacementFile::kHiddenPrefix) + std::to_string(getpid()) + "-0"}) {
    ASSERT_EQ(symlink((m_folder / "victim").c_str(), (windows + "/" + name).c_str()), 0);
  }
  EXPECT_EQ(writeThenRead(u"program"), std::vector<Text>{u"program"});
  EXPECT_EQ(m_folder.read("victim"), "kept");
  EXPECT_EQ(m_folder.read("win/trnce.dat"), "program\r\n");
}

// Each way a file is made and each way it takes the destination's place.
class Replacement : public ::testing::TestWithParam<
                        std::tuple<ReplacementFile::Naming, ReplacementFile::Replacing>> {
 protected:
  ReplacementFile::Naming naming() const { return std::get<0>(GetParam()); }
  ReplacementFile::Replacing replacing() const { return std::get<1>(GetParam()); }

  ScratchFolder m_folder;
};

// Committed, the file takes the destination's place whole, a link there included; not
// committed, it leaves nothing; either way no other name stays.
TEST_P(Replacement, CommitsWholeOrLeavesNothing) {
  m_folder.write("old", "old contents");
  m_folder.write("named", "named");
  ASSERT_EQ(symlink("named", (m_folder / "link").c_str()), 0);
  for (const char* destination : {"old", "link", "new"}) {
    ReplacementFile file(m_folder / destination, 0600, naming());
    ASSERT_EQ(write(file.fd(), "replaced", 8), 8);
    EXPECT_EQ(file.commit(replacing()), 0) << destination;
    EXPECT_EQ(m_folder.read(destination), "replaced") << destination;
  }
  {
    ReplacementFile dropped(m_folder / "old", 0600, naming());
    ASSERT_EQ(write(dropped.fd(), "lost", 4), 4);
  }
  EXPECT_EQ(m_folder.read("old"), "replaced");
  EXPECT_EQ(m_folder.read("named"), "named");
  EXPECT_FALSE(std::filesystem::is_symlink(m_folder / "link"));
  EXPECT_EQ(entriesOf(m_folder.path()), (std::vector<std::string>{"link", "named", "new", "old"}));
}

// A folder in the destination's place is never replaced: the commit fails as a rename onto it
// does, and the folder, what it holds and the folder around it stay as they were.
TEST_P(Replacement, LeavesAFolderInItsPlace) {
  std::filesystem::create_directory(m_folder / "store");
  m_folder.write("store/inside", "inside");
  ReplacementFile file(m_folder / "store", 0600, naming());
  ASSERT_EQ(write(file.fd(), "replaced", 8), 8);
  EXPECT_EQ(file.commit(replacing()), EISDIR);
  EXPECT_TRUE(std::filesystem::is_directory(m_folder / "store"));
  EXPECT_EQ(m_folder.read("store/inside"), "inside");
  EXPECT_EQ(entriesOf(m_folder.path()), std::vector<std::string>{"store"});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Replacement,
    ::testing::Combine(::testing::Values(ReplacementFile::Naming::Unnamed,
                                         ReplacementFile::Naming::Hidden),
                       ::testing::Values(ReplacementFile::Replacing::Durable,
                                         ReplacementFile::Replacing::Scratch)));

// Where a file must have a name while it is written, the names that processes no longer
// running left behind go before a new one is made; those of a running process stay.
TEST(ReplacementHidden, RemovesWhatProcessesThatEndedLeft) {
  ScratchFolder folder;
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  ASSERT_GT(ended, 0);
  waitpid(ended, nullptr, 0);
  const std::string prefix = ReplacementFile::kHiddenPrefix;
  const std::string stale = prefix + std::to_string(ended) + "-0";
  const std::string running = prefix + std::to_string(getppid()) + "-0";
  folder.write(stale, "stale");
  folder.write(running, "running");
  folder.write("other", "other");
  ReplacementFile file(folder / "target", 0600, ReplacementFile::Naming::Hidden);
  EXPECT_EQ(file.commit(), 0);
  EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::string>{running, "other", "target"}));
}

}  // namespace
}  // namespace wendro::testing
