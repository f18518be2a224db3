// The file-system operations on POSIX: copy, delete, folders, the current
// directory and drive, and the search for a first matching file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Failure.h"
#include "host/posix/PosixFileSystem.h"
#include "unit/BoundedChild.h"
#include "unit/FailureOf.h"
#include "unit/FifoPartner.h"
#include "unit/ScratchFolder.h"

namespace wendro {
namespace {

using testing_support::CurrentDirectory;
using testing_support::failureOf;
using testing_support::FifoPartner;
using testing_support::runBounded;
using testing_support::ScratchFolder;

// Runs the file operations against real files in a scratch folder and then looks at the disk by
// other means to see what they left. Refusals are read as failure numbers through failureOf,
// usually followed by a check that nothing changed. The copy tests ask for all or nothing: a
// refused, failed or killed copy leaves the old target and no stray file. Tests that use relative
// names first move the whole process into the scratch folder through a CurrentDirectory object. A
// few depend on Linux features such as /proc, tmpfs and the device files.
Text text(const std::string& native) { return fromUtf8(native); }

// A file that cannot be examined gives 0, which no expected mode here equals, so the comparison
// fails instead of passing by chance. The mask drops the file type and the set-id bits.
mode_t modeOf(const std::string& native) {
  struct stat info;
  return stat(native.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// GoogleTest builds a new fixture object for each test, so files made by one test are not seen by
// the next.
class PosixFileOps : public testing::Test {
 protected:
  PosixFileSystem m_files;
  ScratchFolder m_folder;
};

TEST_F(PosixFileOps, CopyCreatesTheTarget) {
  m_folder.write("a.txt", "first");
  m_files.copyFile(text(m_folder / "a.txt"), text(m_folder / "b.txt"));
  EXPECT_EQ(m_folder.read("b.txt"), "first");
  EXPECT_EQ(m_folder.read("a.txt"), "first");
}

TEST_F(PosixFileOps, CopyReplacesAnExistingTargetAndKeepsItsPermissions) {
  m_folder.write("a.txt", "new contents");
  m_folder.write("b.txt", "old");
  // 0640 differs from the 0644 a new file commonly gets, so finding it afterwards shows that the
  // mode was carried over.
  chmod((m_folder / "b.txt").c_str(), 0640);
  m_files.copyFile(text(m_folder / "a.txt"), text(m_folder / "b.txt"));
  EXPECT_EQ(m_folder.read("b.txt"), "new contents");
  EXPECT_EQ(modeOf(m_folder / "b.txt"), 0640u);
}

TEST_F(PosixFileOps, CopyLeavesNoTemporaryBehind) {
  m_folder.write("a.txt", "x");
  m_files.copyFile(text(m_folder / "a.txt"), text(m_folder / "b.txt"));
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
    ++entries;
  // The source and its copy; a third entry would be a leftover working file.
  EXPECT_EQ(entries, 2);
}

TEST_F(PosixFileOps, CopyFollowsBothSeparatorsAndLetterCase) {
  m_folder.makeFolder("Data");
  m_folder.write("Data/Source.TXT", "x");
  m_folder.write("Data/Target.txt", "old");
  CurrentDirectory inside(m_folder.path());
  m_files.copyFile(u"data\\source.txt", u"DATA/target.TXT");
  EXPECT_EQ(m_folder.read("Data/Target.txt"), "x");
  // The existing spelling was reused. A copy that took the target name literally would have made a
  // second file beside Target.txt.
  EXPECT_FALSE(m_folder.exists("Data/target.TXT"));
}

// A copy is never written through a link: the link, live or dangling, gives
// way to a regular file, and the file it named stays as it was.
TEST_F(PosixFileOps, CopyOntoALinkReplacesTheLink) {
  m_folder.write("a.txt", "new");
  m_folder.write("real.txt", "old");
  for (const char* named : {"real.txt", "gone.txt"}) {
    // The first pass leaves a regular file under this name, and symlink fails when the name is
    // taken. Removing a name that does not exist is no error, so the first pass may do it too.
    std::filesystem::remove(m_folder / "link.txt");
    ASSERT_EQ(symlink(named, (m_folder / "link.txt").c_str()), 0);
    m_files.copyFile(text(m_folder / "a.txt"), text(m_folder / "link.txt"));
    EXPECT_FALSE(std::filesystem::is_symlink(m_folder / "link.txt")) << named;
    EXPECT_EQ(m_folder.read("link.txt"), "new") << named;
    EXPECT_EQ(m_folder.read("real.txt"), "old") << named;
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(m_folder.exists("gone.txt")) << named;
  }
}

// A pipe is neither read as a source nor written as a target: each would
// wait on another program.
TEST_F(PosixFileOps, CopyRefusesPipesWithoutOpeningThem) {
  m_folder.write("a.txt", "source");
  FifoPartner source(m_folder / "in", FifoPartner::Writes, "from the pipe");
  FifoPartner target(m_folder / "out", FifoPartner::Reads);
  // Without real pipes the copies below would be refused for another reason and prove nothing.
  ASSERT_TRUE(source.made() && target.made());
  EXPECT_EQ(failureOf([&] { m_files.copyFile(text(m_folder / "in"), text(m_folder / "b.txt")); }),
            failure::kPathFileAccess);
  EXPECT_FALSE(m_folder.exists("b.txt"));
  EXPECT_EQ(failureOf([&] { m_files.copyFile(text(m_folder / "a.txt"), text(m_folder / "out")); }),
            failure::kPathFileAccess);
  // Reading /dev/zero never reaches an end, so a copy that opened it would not return by itself;
  // the bounded run keeps that from hanging the tests. An optional without a value is unequal to
  // any number, so a run that gives no result fails the check.
  const std::optional<int> zero = runBounded(64, 20, [&] {
    return failureOf([&] { m_files.copyFile(u"/dev/zero", text(m_folder / "b.txt")); });
  });
  EXPECT_EQ(zero, failure::kPathFileAccess);
  EXPECT_FALSE(m_folder.exists("b.txt"));
}

struct CopyFailure {
  const char* source;
  const char* target;
  int number;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from PosixFileOps.
class PosixCopyFailure : public PosixFileOps, public testing::WithParamInterface<CopyFailure> {};

TEST_P(PosixCopyFailure, ChangesNothing) {
  m_folder.write("a.txt", "source");
  m_folder.write("old.txt", "old");
  m_folder.makeFolder("folder");
  m_folder.write("readonly.txt", "kept");
  // The system alone does not refuse every way of replacing this file: a rename over it needs
  // write access to the folder, not to the file, and the superuser may write despite 0444.
  chmod((m_folder / "readonly.txt").c_str(), 0444);
  EXPECT_EQ(failureOf([&] {
              m_files.copyFile(text(m_folder / GetParam().source),
                               text(m_folder / GetParam().target));
            }),
            GetParam().number);
  // Checked after every row, including rows that name neither file, so damage to a bystander shows
  // as well.
  EXPECT_EQ(m_folder.read("readonly.txt"), "kept");
  EXPECT_EQ(m_folder.read("old.txt"), "old");
  EXPECT_TRUE(std::filesystem::is_directory(m_folder / "folder"));
}

// A missing file and a missing folder give different numbers, and for the folder it does not
// matter whether it belongs to the source or the target.
INSTANTIATE_TEST_SUITE_P(
    Conditions, PosixCopyFailure,
    testing::Values(CopyFailure{"missing.txt", "old.txt", failure::kFileNotFound},
                    CopyFailure{"nofolder/a.txt", "old.txt", failure::kPathNotFound},
                    CopyFailure{"a.txt", "nofolder/b.txt", failure::kPathNotFound},
                    CopyFailure{"a.txt", "readonly.txt", failure::kPathFileAccess},
                    CopyFailure{"a.txt", "folder", failure::kPathFileAccess},
                    CopyFailure{"folder", "old.txt", failure::kPathFileAccess}));

// A device is no file to copy onto: the copy would go somewhere else, or nowhere.
TEST_F(PosixFileOps, CopyOntoADeviceIsRefused) {
  m_folder.write("a.txt", "some bytes");
  // Writes to /dev/null succeed and vanish, and writes to /dev/full fail as on a full disk.
  // Opening them would therefore give a false success or the disk-full number instead of the
  // refusal.
  for (const char* device : {"/dev/null", "/dev/full"}) {
    EXPECT_EQ(failureOf([&] { m_files.copyFile(text(m_folder / "a.txt"), text(device)); }),
              failure::kPathFileAccess)
        << device;
    struct stat info;
    ASSERT_EQ(stat(device, &info), 0);
    // A copy that renames its result into place could, as superuser, have put a regular file where
    // the device was.
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << device;
  }
}

// A copy killed while it writes leaves no name behind: neither the target nor a file of its
// own beside it.
TEST_F(PosixFileOps, CopyKilledWhileWritingLeavesNoName) {
  const std::string big = m_folder / "big.bin";
  m_folder.write("big.bin", "start");
  // truncate needs an existing file, hence the short write before it. It extends the file to 1 GiB
  // without storing the added zeros, so the source costs little disk space but still takes long to
  // copy.
  ASSERT_EQ(truncate(big.c_str(), off_t{1} << 30), 0);
  m_folder.makeFolder("built");
  // fork duplicates unwritten stdio buffers; emptying them first leaves the child no output of the
  // parent to write again.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    m_files.copyFile(text(big), text(m_folder / "built/game.exe"));
    // Ends the child at once, so it neither goes on with the parent's tests nor runs the fixture's
    // destructor on the shared folder.
    _exit(0);
  }
  ASSERT_GT(child, 0);
  // Killed once it has written a few megabytes, long before the end.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Each round opens the file anew to get current counts. The wchar entry is the number of bytes
  // the child has passed to write calls, and the loop ends at 4 * 1048576 = 4194304 of them. The
  // deadline keeps a stalled child from holding the test forever.
  for (long written = 0; written < (4L << 20) && std::chrono::steady_clock::now() < deadline;) {
    std::ifstream io("/proc/" + std::to_string(child) + "/io");
    for (std::string key; io >> key;) {
      if (key == "wchar:") io >> written;
    }
  }
  kill(child, SIGKILL);
  int status = 0;
  // kill only sends the signal. Waiting ensures that the child is gone before the folder is
  // counted, and collects its exit status.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the copy ended before it could be killed";
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_folder / "built"))
    ++entries;
  EXPECT_EQ(entries, 0);
}

TEST_F(PosixFileOps, CopyOnAFullDiskLeavesTheTargetAsItWas) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small disk needs the superuser";
  m_folder.makeFolder("small");
  const std::string small = m_folder / "small";
  // The mount must come before the target is written, since it hides whatever the folder held. The
  // source of 1048576 bytes is sixteen times the 64 KiB disk, so the copy has to run out of space.
  if (mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "no tmpfs";
  m_folder.write("small/target.txt", "old contents");
  m_folder.write("big.bin", std::string(1 << 20, 'x'));
  const int number =
      failureOf([&] { m_files.copyFile(text(m_folder / "big.bin"), text(small + "/target.txt")); });
  // The contents and the count are taken while the disk is mounted, because umount makes them
  // unreachable. The checks wait until after it, so no result can leave the mount in place.
  const std::string kept = m_folder.read("small/target.txt");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(small)) ++entries;
  umount(small.c_str());
  EXPECT_EQ(number, failure::kDiskFull);
  EXPECT_EQ(kept, "old contents");
  EXPECT_EQ(entries, 1);
}

TEST_F(PosixFileOps, DeleteRemovesReadOnlyAndHiddenFiles) {
  m_folder.write("readonly.txt", "x");
  // POSIX asks for write access to the folder, not to the file, when a name is removed, so 0444 is
  // no obstacle.
  chmod((m_folder / "readonly.txt").c_str(), 0444);
  m_folder.write(".hidden", "x");
  m_files.deleteFile(text(m_folder / "readonly.txt"));
  m_files.deleteFile(text(m_folder / ".hidden"));
  EXPECT_FALSE(m_folder.exists("readonly.txt"));
  EXPECT_FALSE(m_folder.exists(".hidden"));
}

TEST_F(PosixFileOps, DeleteFollowsLetterCase) {
  m_folder.write("Old.TXT", "x");
  // Joined by hand so that the separator before the name is a backslash too.
  m_files.deleteFile(text(m_folder.path() + "\\old.txt"));
  EXPECT_FALSE(m_folder.exists("Old.TXT"));
}

TEST_F(PosixFileOps, DeleteWithWildcardsDeletesNothing) {
  m_folder.write("a.txt", "x");
  m_folder.write("b.txt", "x");
  // Both patterns would match a.txt and b.txt. They are refused as a whole rather than expanded.
  EXPECT_EQ(failureOf([&] { m_files.deleteFile(text(m_folder / "*.txt")); }),
            failure::kPathFileAccess);
  EXPECT_EQ(failureOf([&] { m_files.deleteFile(text(m_folder / "?.txt")); }),
            failure::kPathFileAccess);
  EXPECT_TRUE(m_folder.exists("a.txt"));
  EXPECT_TRUE(m_folder.exists("b.txt"));
}

TEST_F(PosixFileOps, DeleteFailures) {
  m_folder.makeFolder("folder");
  EXPECT_EQ(failureOf([&] { m_files.deleteFile(text(m_folder / "missing.txt")); }),
            failure::kFileNotFound);
  EXPECT_EQ(failureOf([&] { m_files.deleteFile(text(m_folder / "nofolder/a.txt")); }),
            failure::kPathNotFound);
  EXPECT_EQ(failureOf([&] { m_files.deleteFile(text(m_folder / "folder")); }),
            failure::kPathFileAccess);
  EXPECT_TRUE(m_folder.exists("folder"));
}

TEST_F(PosixFileOps, MakeDirectory) {
  m_files.makeDirectory(text(m_folder / "new"));
  EXPECT_TRUE(std::filesystem::is_directory(m_folder / "new"));
  EXPECT_EQ(failureOf([&] { m_files.makeDirectory(text(m_folder / "new")); }),
            failure::kPathFileAccess);
  // NEW is taken to be the existing folder new, although the file system itself would allow both
  // names.
  EXPECT_EQ(failureOf([&] { m_files.makeDirectory(text(m_folder / "NEW")); }),
            failure::kPathFileAccess);
  // Only the last part may be new: a does not exist, and it is not created on the way.
  EXPECT_EQ(failureOf([&] { m_files.makeDirectory(text(m_folder / "a\\b")); }),
            failure::kPathNotFound);
  EXPECT_FALSE(m_folder.exists("a"));
}

TEST_F(PosixFileOps, ChangeDirectoryAndReadItBack) {
  m_folder.makeFolder("Sub Folder");
  // The current directory belongs to the whole process, so a test that changes it has to put it
  // back for the tests that follow.
  CurrentDirectory restore(m_folder.path());
  m_files.changeDirectory(u"sub folder");
  // The system reports the current directory with links resolved, and the scratch folder may be
  // reached through one, so the expected path is resolved too.
  EXPECT_EQ(m_files.currentDirectory(),
            text(std::filesystem::canonical(m_folder / "Sub Folder").string()));
  EXPECT_EQ(m_files.currentDirectory().find(u'\\'), Text::npos);
}

TEST_F(PosixFileOps, ChangeDirectoryFailuresKeepTheCurrentDirectory) {
  m_folder.write("file.txt", "");
  CurrentDirectory restore(m_folder.path());
  const Text before = m_files.currentDirectory();
  EXPECT_EQ(failureOf([&] { m_files.changeDirectory(u"missing"); }), failure::kPathNotFound);
  EXPECT_EQ(failureOf([&] { m_files.changeDirectory(u"file.txt"); }), failure::kPathNotFound);
  EXPECT_EQ(m_files.currentDirectory(), before);
}

TEST_F(PosixFileOps, DriveLettersDoNotExist) {
  CurrentDirectory restore(m_folder.path());
  const Text before = m_files.currentDirectory();
  EXPECT_EQ(failureOf([&] { m_files.changeDrive(u"d"); }), failure::kDeviceUnavailable);
  EXPECT_EQ(failureOf([&] { m_files.changeDrive(u" "); }), failure::kDeviceUnavailable);
  // An empty drive name is accepted and changes nothing, while the single blank above counts as a
  // drive that does not exist.
  EXPECT_EQ(failureOf([&] { m_files.changeDrive(u""); }), 0);
  EXPECT_EQ(m_files.currentDirectory(), before);
}

TEST_F(PosixFileOps, FindFirstFileSeesOrdinaryFilesOnly) {
  m_folder.makeFolder("empty");
  m_folder.makeFolder("hidden");
  m_folder.write("hidden/.secret.txt", "");
  // A folder whose own name fits *.txt, to show that the type of an entry counts and not just its
  // name.
  m_folder.makeFolder("folders/dir.txt");
  m_folder.makeFolder("mixed");
  m_folder.write("mixed/.a.txt", "");
  m_folder.write("mixed/Notes.TXT", "");
  chmod((m_folder / "mixed/Notes.TXT").c_str(), 0444);
  const Text root = text(m_folder.path());
  EXPECT_FALSE(m_files.findFirstFile(root + u"/empty/*.txt"));
  EXPECT_FALSE(m_files.findFirstFile(root + u"/hidden/*.txt"));
  // A hidden file stays unseen even when it is asked for by its full name.
  EXPECT_FALSE(m_files.findFirstFile(root + u"/hidden/.secret.txt"));
  EXPECT_FALSE(m_files.findFirstFile(root + u"/folders/*.txt"));
  EXPECT_FALSE(m_files.findFirstFile(root + u"/folders/*"));
  // Found through Notes.TXT alone: the match ignores letter case and the read-only mode does not
  // hide the file. The hidden .a.txt beside it would not count.
  EXPECT_TRUE(m_files.findFirstFile(root + u"\\mixed\\*.txt"));
  EXPECT_TRUE(m_files.findFirstFile(root + u"/MIXED/notes.txt"));
  EXPECT_TRUE(m_files.findFirstFile(root + u"/mixed/n?tes.*"));
  EXPECT_FALSE(m_files.findFirstFile(root + u"/mixed/*.bmp"));
}

TEST_F(PosixFileOps, FindFirstFileInTheCurrentFolder) {
  m_folder.write("here.prg", "");
  CurrentDirectory inside(m_folder.path());
  EXPECT_TRUE(m_files.findFirstFile(u"*.prg"));
  EXPECT_TRUE(m_files.findFirstFile(u"HERE.PRG"));
  EXPECT_FALSE(m_files.findFirstFile(u"*.txt"));
}

TEST_F(PosixFileOps, FindFirstFileInAMissingFolderIsMissingPath) {
  // A missing folder raises a failure, unlike an existing folder without a match, which just gives
  // a false result.
  EXPECT_EQ(failureOf([&] { m_files.findFirstFile(text(m_folder / "none/*.txt")); }),
            failure::kPathNotFound);
}

TEST_F(PosixFileOps, TheRunningProgramsFolderFileAndName) {
  // A built program's NAME.exe gives NAME; this test program has no extension.
  EXPECT_EQ(m_files.programFolder() + u"/" + m_files.programFile(),
            text(std::filesystem::canonical("/proc/self/exe").string()));
  // This is the file name of the test executable, so renaming that program means changing both
  // expectations here.
  EXPECT_EQ(m_files.programFile(), u"unit_tests");
  EXPECT_EQ(m_files.programName(), u"unit_tests");
}

}  // namespace
}  // namespace wendro
