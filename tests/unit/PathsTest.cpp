// Paths as programs write them: separators, the letter-case rule, name
// patterns and the failure numbers of platform errors.
#include <gtest/gtest.h>

#include <cerrno>

#include "core/Failure.h"
#include "host/posix/Errors.h"
#include "host/posix/LetterCase.h"
#include "host/posix/NamePattern.h"
#include "host/posix/Paths.h"
#include "unit/ScratchFolder.h"

namespace wendro {
namespace {

using testing_support::CurrentDirectory;
using testing_support::ScratchFolder;

// Checks how a path written with either separator and in any letter case is turned into the name
// that exists on disk, using real files in a scratch folder. The path is settled part by part: an
// exact name comes first, then a match without letter case, and from the first missing part on the
// text stays as written. The letter folding and the wildcard patterns are also checked on their
// own. The last tests map errno values to failure numbers, where a path can turn a missing file
// into a missing folder.
TEST(NativePath, BothSeparatorsBecomeSlashes) {
  EXPECT_EQ(nativePath(u"data\\sub/a.txt"), "data/sub/a.txt");
  EXPECT_EQ(nativePath(u"\\\\x"), "//x");
}

TEST(NativePath, ExistingPathIsKeptAsWritten) {
  ScratchFolder folder;
  folder.makeFolder("Data");
  folder.write("Data/A.txt", "x");
  EXPECT_EQ(nativePath(fromUtf8(folder / "Data\\A.txt")), folder / "Data/A.txt");
}

TEST(NativePath, EachPartIsMatchedWithoutLetterCase) {
  ScratchFolder folder;
  folder.makeFolder("Data/Sub");
  folder.write("Data/Sub/Picture.BMP", "x");
  EXPECT_EQ(nativePath(fromUtf8(folder / "DATA\\sub\\picture.bmp")),
            folder / "Data/Sub/Picture.BMP");
}

TEST(NativePath, FullWidthLettersMatchWithoutLetterCase) {
  ScratchFolder folder;
  folder.write("ＡＢ.txt", "x");
  // Full-width letters take several bytes each in UTF-8, so folding single ASCII bytes would not
  // match them.
  EXPECT_EQ(nativePath(fromUtf8(folder / "ａｂ.TXT")), folder / "ＡＢ.txt");
}

TEST(NativePath, ExactNameWinsOverOtherCases) {
  ScratchFolder folder;
  // Both folders can exist side by side only on a file system that tells letter case apart. The
  // folder part is exact in each check below, and only the X has to be matched as x.
  folder.makeFolder("abc");
  folder.makeFolder("ABC");
  folder.write("abc/x", "");
  folder.write("ABC/x", "");
  EXPECT_EQ(nativePath(fromUtf8(folder / "ABC/X")), folder / "ABC/x");
  EXPECT_EQ(nativePath(fromUtf8(folder / "abc/X")), folder / "abc/x");
}

TEST(NativePath, FirstInSortedOrderWinsWhenNoneIsExact) {
  ScratchFolder folder;
  folder.write("readme", "");
  folder.write("README", "");
  folder.write("ReadMe", "");
  // Capitals sort before small letters, so the order is README, ReadMe, readme, whatever order the
  // folder lists them in.
  EXPECT_EQ(nativePath(fromUtf8(folder / "rEADME")), folder / "README");
}

TEST(NativePath, MissingPartKeepsTheRestAsWritten) {
  ScratchFolder folder;
  folder.makeFolder("Data");
  // "data" is corrected to Data, but New does not exist, so New/File.TXT keeps its letters and
  // only its separators change.
  EXPECT_EQ(nativePath(fromUtf8(folder / "data\\New\\File.TXT")), folder / "Data/New/File.TXT");
}

TEST(NativePath, RelativePathsAreMatchedInTheCurrentFolder) {
  ScratchFolder folder;
  folder.makeFolder("Music");
  folder.write("Music/Song.MID", "");
  // Declared after the folder and therefore destroyed before it.
  CurrentDirectory inside(folder.path());
  EXPECT_EQ(nativePath(u"music\\song.mid"), "Music/Song.MID");
  // The . and .. parts stay in the result instead of being resolved, and the parts after them are
  // still matched.
  EXPECT_EQ(nativePath(u".\\MUSIC\\..\\music/SONG.mid"), "./Music/../Music/Song.MID");
}

TEST(FolderOfNative, NamesTheHoldingFolder) {
  EXPECT_EQ(folderOfNative("a/b/c.txt"), "a/b");
  EXPECT_EQ(folderOfNative("c.txt"), ".");
  EXPECT_EQ(folderOfNative("/c.txt"), "/");
}

TEST(LetterCase, FoldsCapitalsOnly) {
  EXPECT_EQ(foldLetterCase(u"ABCxyz-ÀÉ_ΑΣ_ДЁ_ＺＡ_ｱ"), u"abcxyz-àé_ασ_дё_ｚａ_ｱ");
  // The multiplication sign lies among the accented capitals in Latin-1, so adding 32 to that
  // whole range would turn it into a division sign. The other characters are the direct neighbours
  // of A to Z.
  EXPECT_EQ(foldLetterCase(u"×[\\]^_@"), u"×[\\]^_@");
}

struct PatternCase {
  const char16_t* name;
  const char16_t* pattern;
  bool matches;
};

class NamePattern : public testing::TestWithParam<PatternCase> {};

TEST_P(NamePattern, Matches) {
  EXPECT_EQ(matchesNamePattern(GetParam().name, GetParam().pattern), GetParam().matches)
      << toUtf8(GetParam().name) << " ~ " << toUtf8(GetParam().pattern);
}

// "abcabd" against "*ab?" needs a second try: taking the first "ab" leaves "abd" over after the ?,
// so the star must grow to "abc". "abcab" fails because ? needs a character. "*.*" and "a.*" also
// match names without a dot, yet "ab" does not match "a.*".
INSTANTIATE_TEST_SUITE_P(
    Cases, NamePattern,
    testing::Values(PatternCase{u"a.txt", u"*.txt", true}, PatternCase{u"A.TXT", u"*.txt", true},
                    PatternCase{u"a.txt.bak", u"*.txt", false},
                    PatternCase{u"a.txt", u"a.txt", true}, PatternCase{u"a.txt", u"A.Txt", true},
                    PatternCase{u"ab.txt", u"a?.txt", true},
                    PatternCase{u"a.txt", u"a?.txt", false},
                    PatternCase{u"abc.txt", u"a?.txt", false},
                    PatternCase{u"abcabd", u"*ab?", true}, PatternCase{u"abcab", u"*ab?", false},
                    PatternCase{u"x", u"*", true}, PatternCase{u"x", u"**", true},
                    PatternCase{u"noext", u"*.*", true}, PatternCase{u"a.b", u"*.*", true},
                    PatternCase{u"a", u"a.*", true}, PatternCase{u"ab", u"a.*", false},
                    PatternCase{u"x", u"", false}, PatternCase{u"", u"*", true}));

TEST(NamePattern, FindsWildcards) {
  EXPECT_TRUE(hasWildcard(u"*.txt"));
  EXPECT_TRUE(hasWildcard(u"a?"));
  EXPECT_FALSE(hasWildcard(u"a.txt"));
}

struct ErrnoCase {
  int error;
  int number;
};

class ErrnoTable : public testing::TestWithParam<ErrnoCase> {};

TEST_P(ErrnoTable, GivesTheSystemsNumber) {
  EXPECT_EQ(failureFromErrno(GetParam().error), GetParam().number) << GetParam().error;
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, ErrnoTable,
    testing::Values(
        ErrnoCase{ENOENT, failure::kFileNotFound}, ErrnoCase{ENOTDIR, failure::kPathNotFound},
        ErrnoCase{EACCES, failure::kPathFileAccess}, ErrnoCase{EEXIST, failure::kPathFileAccess},
        ErrnoCase{EROFS, failure::kPathFileAccess}, ErrnoCase{ENOSPC, failure::kDiskFull},
        ErrnoCase{EDQUOT, failure::kDiskFull}, ErrnoCase{ENOMEM, failure::kOutOfMemory},
        ErrnoCase{ENODEV, failure::kDeviceUnavailable}, ErrnoCase{EIO, failure::kDiskNotReady},
        ErrnoCase{EMFILE, 67}, ErrnoCase{EPROTO, failure::kInternal}));

TEST(ErrnoTable, MissingFileIsMissingPathWhenItsFolderIsMissing) {
  ScratchFolder folder;
  // The scratch folder exists, so only the file is missing here; in the next check the folder
  // "absent" is missing as well, which changes the number.
  EXPECT_EQ(failureFromErrno(ENOENT, folder / "absent.txt"), failure::kFileNotFound);
  EXPECT_EQ(failureFromErrno(ENOENT, folder / "absent/a.txt"), failure::kPathNotFound);
  EXPECT_EQ(folderFailureFromErrno(ENOENT), failure::kPathNotFound);
  EXPECT_EQ(folderFailureFromErrno(EEXIST), failure::kPathFileAccess);
}

}  // namespace
}  // namespace wendro
