// A program store kept in memory, for a check that leaves the store of runs and builds alone.
#pragma once

#include <map>
#include <string>

#include "host/FileSystem.h"

namespace wendro {

// Text files written to memory and read back exactly as PosixFileSystem writes and reads them
// (in the system's code page, ended by CR LF); the program store of a preprocessing that must
// not touch the real one. Nothing else of a file system is there: those requests fail with 75.
class MemoryStore : public FileSystem {
 public:
  std::vector<Text> readLines(const Text& path) override;
  std::unique_ptr<TextReader> openText(const Text& path, size_t maximumLine) override;
  void writeText(const Text& path, const Text& text) override;
  // No lock: nothing else sees these files.
  std::unique_ptr<FileLock> lockExclusive(const Text&) override { return nullptr; }
  FileStart readFileStart(const Text& path, size_t count) override;

  void copyFile(const Text& source, const Text& target) override;
  void deleteFile(const Text& path) override;
  void makeDirectory(const Text& path) override;
  void changeDirectory(const Text& path) override;
  void changeDrive(const Text& letter) override;
  Text currentDirectory() override { return Text(); }
  bool findFirstFile(const Text&) override { return false; }

  Text windowsDirectory() override { return Text(); }
  Text programFolder() override { return Text(); }
  Text programName() override { return Text(); }
  Text programFile() override { return Text(); }

 private:
  std::map<Text, std::string> m_files;  // path -> bytes
};

}  // namespace wendro
