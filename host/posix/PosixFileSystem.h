// Text files, the file system and locations on POSIX.
#pragma once

#include <string>
#include <string_view>

#include "host/FileSystem.h"

namespace wendro {

class PosixFileSystem : public FileSystem {
 public:
  std::vector<Text> readLines(const Text& path) override;
  std::unique_ptr<TextReader> openText(const Text& path, size_t maximumLine) override;
  void writeText(const Text& path, const Text& text) override;
  std::unique_ptr<FileLock> lockExclusive(const Text& path) override;

  FileStart readFileStart(const Text& path, size_t count) override;
  void copyFile(const Text& source, const Text& target) override;
  void deleteFile(const Text& path) override;
  void makeDirectory(const Text& path) override;
  void changeDirectory(const Text& path) override;
  void changeDrive(const Text& letter) override;
  Text currentDirectory() override;
  bool findFirstFile(const Text& pattern) override;

  Text windowsDirectory() override;
  Text programFolder() override;
  Text programName() override;
  Text programFile() override;
};

// Splits decoded text into lines: CR LF or a lone CR ends a line, a lone LF
// stays inside it, and the last line may end at the end of the text.
std::vector<Text> splitStoreLines(const Text& text);

// The bytes of a text file that writeText writes for [text], and the lines that readLines
// reads from [bytes].
std::string textFileBytes(const Text& text);
std::vector<Text> textFileLines(std::string_view bytes);

}  // namespace wendro
