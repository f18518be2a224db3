// Text files read line by line, only when they are regular files, and
// readfile reading only as far as the item it needs, within bounds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "commands/Commands.h"
#include "engine/Engine.h"
#include "fake/FakeHost.h"
#include "host/posix/PosixFileSystem.h"
#include "unit/BoundedChild.h"
#include "unit/FailureOf.h"
#include "unit/FifoPartner.h"
#include "unit/ScratchFolder.h"

namespace wendro::testing {
namespace {

using testing_support::CurrentDirectory;
using testing_support::failureOf;
using testing_support::FifoPartner;
using testing_support::kAddressSpaceBounded;
using testing_support::runBounded;
using testing_support::ScratchFolder;

std::vector<Text> linesOf(TextReader& reader) {
  std::vector<Text> lines;
  Text line;
  while (reader.readLine(line)) lines.push_back(line);
  return lines;
}

class TextFiles : public ::testing::Test {
 protected:
  std::vector<Text> lines(const std::string& contents, size_t maximumLine = 100) {
    m_folder.write("a.txt", contents);
    const auto reader = m_files.openText(fromUtf8(m_folder / "a.txt"), maximumLine);
    return linesOf(*reader);
  }

  // A sparse file: [start], then NUL bytes up to [size] bytes in all.
  std::string sparse(const std::string& name, const std::string& start, off_t size) {
    m_folder.write(name, start);
    EXPECT_EQ(truncate((m_folder / name).c_str(), size), 0);
    return m_folder / name;
  }

  PosixFileSystem m_files;
  ScratchFolder m_folder;
};

TEST_F(TextFiles, LinesKeepTheLineEndsThatCloseThem) {
  EXPECT_EQ(lines("a\r\nb\rc\nd"), (std::vector<Text>{u"a\r\n", u"b\r", u"c\n", u"d"}));
  EXPECT_EQ(lines("\x93\xfa\x96\x7b,x\r\n"), (std::vector<Text>{u"日本,x\r\n"}));
  EXPECT_EQ(lines(""), std::vector<Text>{});
  // A CR LF across the end of one read and the start of the next is one.
  const std::string first(65535, 'x');
  EXPECT_EQ(lines(first + "\r\ny", 70000), (std::vector<Text>{fromUtf8(first) + u"\r\n", u"y"}));
}

TEST_F(TextFiles, LineLongerThanTheBoundFails) {
  EXPECT_EQ(lines(std::string(10, 'x') + "\r\n", 10),
            (std::vector<Text>{Text(10, u'x') + u"\r\n"}));
  // Characters are counted, not bytes.
  EXPECT_EQ(lines("\x93\xfa\x93\xfa\x93\xfa", 3), (std::vector<Text>{u"日日日"}));
  EXPECT_EQ(failureOf([&] { lines(std::string(11, 'x') + "\r\n", 10); }), 7);
  EXPECT_EQ(failureOf([&] { lines(std::string(11, 'x'), 10); }), 7);
}

TEST_F(TextFiles, OnlyRegularFilesOpen) {
  m_folder.makeFolder("folder");
  FifoPartner pipe(m_folder / "pipe", FifoPartner::Writes, "1,2\r\n");
  ASSERT_TRUE(pipe.made());
  const struct {
    std::string path;
    int number;
  } cases[] = {
      {m_folder / "pipe", 75},   {"/dev/zero", 75},          {"/dev/null", 75},
      {m_folder / "folder", 75}, {m_folder / "missing", 53}, {m_folder / "nofolder/a.txt", 76},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(failureOf([&] { m_files.openText(fromUtf8(c.path), 100); }), c.number) << c.path;
  }
}

// readfile on the POSIX files, the rest of the host recorded.
class Readfile : public TextFiles {
 protected:
  struct Recorder : ErrorReporter {
    void report(Engine&, int number) override { numbers.push_back(number); }
    std::vector<int> numbers;
  };

  // Runs readfile(a,[item],[path]) in the scratch folder: 0 when a became
  // [expected], 100 plus the failure number reported, or 1 for anything
  // else. Files of the folder are named without it: a statement finds its
  // keyword anywhere in the line, and the folder's random name could spell
  // one.
  int readfile(int item, const std::string& path, const Text& expected) {
    CurrentDirectory inside(m_folder.path());
    FakeHost fake;
    Host host{fake.windows, fake.dialogs, fake.sound, m_files, fake.processes, fake.clock};
    Recorder recorder;
    PlainFrontend frontend;
    Engine engine = makeEngine(host, frontend, {.reporter = &recorder});
    const Text line = u"readfile(a," + ascii(std::to_string(item)) + u"," + fromUtf8(path) + u")";
    engine.state().SourceLine = line;
    engine.ExecuteLine();
    if (!recorder.numbers.empty()) return 100 + recorder.numbers[0] % 100;
    return engine.state().Variables[1] == expected ? 0 : 1;
  }
};

TEST_F(Readfile, RefusesWhatIsNotARegularFile) {
  FifoPartner pipe(m_folder / "pipe", FifoPartner::Writes, "1,2\r\n");
  ASSERT_TRUE(pipe.made());
  EXPECT_EQ(readfile(1, "pipe", u"1"), 175);
  const std::optional<int> zero = runBounded(64, 20, [&] { return readfile(1, "/dev/zero", u""); });
  EXPECT_EQ(zero, 175);
}

// The file is read up to the item asked for: the first item of a file of
// half a gigabyte takes no more memory than its first line.
TEST_F(Readfile, ReadsOnlyAsFarAsTheItemAskedFor) {
  if (!kAddressSpaceBounded) GTEST_SKIP() << "no address space bound under the sanitizers";
  sparse("big.txt", "first,second\r\nthird\r\n", off_t{512} << 20);
  EXPECT_EQ(runBounded(64, 20, [&] { return readfile(2, "big.txt", u"second"); }), 0);
  EXPECT_EQ(runBounded(64, 20, [&] { return readfile(3, "big.txt", u"third"); }), 0);
}

TEST_F(Readfile, LineLongerThanTheBoundFailsWithSeven) {
  sparse("long.txt", "x", off_t{3} << 20);
  EXPECT_EQ(runBounded(64, 20, [&] { return readfile(1, "long.txt", u"x"); }), 107);
  m_folder.write("fits.txt", "a," + std::string(kMaximumLineLength - 2, 'b') + "\r\nc\r\n");
  EXPECT_EQ(readfile(3, "fits.txt", u"c"), 0);
}

}  // namespace
}  // namespace wendro::testing
