// Starting programs and folder windows on POSIX: no shell, detached, only
// the standard descriptors, and 53 for a program that cannot be found.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/Failure.h"
#include "host/posix/PosixProcesses.h"
#include "unit/FailureOf.h"
#include "unit/ScratchFolder.h"

namespace wendro {
namespace {

using testing_support::CurrentDirectory;
using testing_support::failureOf;
using testing_support::ScratchFolder;

// Everything written into the pipe [path] until its last writer closes it.
// Opening blocks until the started program opens it for writing.
std::string readPipe(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sets PATH for the scope.
class SearchPath {
 public:
  explicit SearchPath(const std::string& value) : m_previous(std::getenv("PATH")) {
    setenv("PATH", value.c_str(), 1);
  }
  SearchPath(const SearchPath&) = delete;
  SearchPath& operator=(const SearchPath&) = delete;
  ~SearchPath() { setenv("PATH", m_previous.c_str(), 1); }

 private:
  std::string m_previous;
};

class PosixProcessesTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(mkfifo((m_folder / "pipe").c_str(), 0600), 0); }

  // A script [name] that writes its arguments, one per line, into the pipe.
  void writeEchoScript(const std::string& name) {
    m_folder.write(name, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                             (m_folder / "pipe") + "\"\n");
    chmod((m_folder / name).c_str(), 0755);
  }

  PosixProcesses m_processes;
  ScratchFolder m_folder;
};

TEST_F(PosixProcessesTest, ArgumentsArriveAsSplitWithoutAShell) {
  writeEchoScript("echo.sh");
  m_processes.start(fromUtf8(m_folder / "echo.sh") + u" \"a b\" $HOME `x` ;c \\\"q",
                    StartWindow::Normal);
  EXPECT_EQ(readPipe(m_folder / "pipe"), "a b\n$HOME\n`x`\n;c\n\"q\n");
}

TEST_F(PosixProcessesTest, ProgramPathFollowsSeparatorsAndLetterCase) {
  m_folder.makeFolder("Tools");
  writeEchoScript("Tools/Echo.sh");
  CurrentDirectory inside(m_folder.path());
  m_processes.start(u"tools\\ECHO.SH one", StartWindow::Minimised);
  EXPECT_EQ(readPipe(m_folder / "pipe"), "one\n");
}

TEST_F(PosixProcessesTest, BareNameIsFoundOnThePath) {
  writeEchoScript("echoer");
  SearchPath path("/nonexistent:" + m_folder.path());
  m_processes.start(u"echoer x", StartWindow::Normal);
  EXPECT_EQ(readPipe(m_folder / "pipe"), "x\n");
}

TEST_F(PosixProcessesTest, StartedProgramHasOnlyTheStandardDescriptorsAndIsNoChild) {
  // A descriptor that would be inherited if the start did not close it.
  const int leaked = open("/dev/null", O_RDONLY);
  ASSERT_GE(leaked, 3);
  // ls lists its own descriptors: the three standard ones and the one it
  // reads the list through, which takes the lowest free number.
  m_processes.start(u"/bin/sh -c \"exec ls /proc/self/fd > " + fromUtf8(m_folder / "pipe") + u"\"",
                    StartWindow::Normal);
  const std::string listed = readPipe(m_folder / "pipe");
  close(leaked);
  EXPECT_EQ(listed, "0\n1\n2\n3\n");
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(PosixProcessesTest, ProgramsThatCannotBeFound) {
  m_folder.write("plain.txt", "");
  m_folder.makeFolder("folder");
  SearchPath path(m_folder.path());
  EXPECT_EQ(failureOf([&] { m_processes.start(u"no-such-program-here x", StartWindow::Normal); }),
            failure::kFileNotFound);
  EXPECT_EQ(
      failureOf([&] { m_processes.start(fromUtf8(m_folder / "missing"), StartWindow::Normal); }),
      failure::kFileNotFound);
  EXPECT_EQ(
      failureOf([&] { m_processes.start(fromUtf8(m_folder / "none/x"), StartWindow::Normal); }),
      failure::kFileNotFound);
  EXPECT_EQ(failureOf([&] { m_processes.start(u"", StartWindow::Normal); }),
            failure::kFileNotFound);
  // Not a program: a file without permission to run it, a folder.
  EXPECT_EQ(
      failureOf([&] { m_processes.start(fromUtf8(m_folder / "plain.txt"), StartWindow::Normal); }),
      failure::kPathFileAccess);
  EXPECT_EQ(failureOf([&] { m_processes.start(u"plain.txt", StartWindow::Normal); }),
            failure::kFileNotFound);
  EXPECT_EQ(
      failureOf([&] { m_processes.start(fromUtf8(m_folder / "folder"), StartWindow::Normal); }),
      failure::kPathFileAccess);
}

TEST_F(PosixProcessesTest, ProgramInTheCurrentFolderIsNotFoundByItsBareName) {
  writeEchoScript("local-tool");
  CurrentDirectory inside(m_folder.path());
  SearchPath path(":/nonexistent");
  EXPECT_EQ(failureOf([&] { m_processes.start(u"local-tool", StartWindow::Normal); }),
            failure::kFileNotFound);
}

TEST_F(PosixProcessesTest, FolderOpensWithOneAbsolutePath) {
  writeEchoScript("xdg-open");
  m_folder.makeFolder("My Files");
  CurrentDirectory inside(m_folder.path());
  SearchPath path(m_folder.path());
  m_processes.openFolder(u"my files");
  EXPECT_EQ(readPipe(m_folder / "pipe"),
            std::filesystem::canonical(m_folder.path()).string() + "/My Files\n");
}

TEST_F(PosixProcessesTest, PowerRequestsGoToTheServiceManager) {
  writeEchoScript("systemctl");
  SearchPath path(m_folder.path());
  m_processes.exitWindows(67);
  EXPECT_EQ(readPipe(m_folder / "pipe"), "reboot\n");
  m_processes.exitWindows(1);
  EXPECT_EQ(readPipe(m_folder / "pipe"), "poweroff\n");
}

TEST_F(PosixProcessesTest, PowerRequestsWithoutAServiceManagerDoNothing) {
  SearchPath path(m_folder.path());
  EXPECT_EQ(failureOf([&] { m_processes.exitWindows(67); }), 0);
}

TEST_F(PosixProcessesTest, FolderWithoutAFileManagerDoesNothing) {
  SearchPath path(m_folder.path());
  EXPECT_EQ(failureOf([&] { m_processes.openFolder(u"/tmp"); }), 0);
}

}  // namespace
}  // namespace wendro
