// Text files, the file system and the program's locations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Text.h"
#include "host/FileLock.h"
#include "host/TextReader.h"

namespace wendro {

// Text files, the file system and locations. Paths are as programs write
// them: both separators, letter case matched as the original platform did.
// The size of a file and its first bytes.
struct FileStart {
  std::uint64_t size = 0;
  std::string bytes;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Reads a text file of the system's code page line by line: a line ends at
  // CR LF or a lone CR; a lone LF stays inside the line.
  virtual std::vector<Text> readLines(const Text& path) = 0;
  // Opens a text file of the system's code page to be read line by line,
  // with lines of at most [maximumLine] characters. Only a regular file
  // opens: anything else (a folder, a device, a pipe) is refused with 75
  // before it is opened, so that reading never waits on another program.
  virtual std::unique_ptr<TextReader> openText(const Text& path, size_t maximumLine) = 0;
  // Creates or truncates the file and writes [text] followed by CR LF. The
  // file is replaced whole or, on failure, left as it was; it is a scratch
  // file (the program store), not forced to disk.
  virtual void writeText(const Text& path, const Text& text) = 0;
  // Takes the exclusive lock of the lock file [path] (made when missing),
  // waiting while another process holds it. Null when the lock file cannot
  // be made: the caller goes on without the lock.
  virtual std::unique_ptr<FileLock> lockExclusive(const Text& path) = 0;

  // The size of the regular file [path] and up to [count] of its first bytes, read and
  // nothing more: anything else (a folder, a device, a pipe) is refused with 75 before it is
  // opened, a missing file is 53.
  virtual FileStart readFileStart(const Text& path, size_t count) = 0;

  // Copies the regular file [source] (anything else is refused with 75
  // before it is opened) onto [target]. A target that is a symbolic link,
  // live or dangling, is replaced by a regular file: a copy is never written
  // through a link.
  virtual void copyFile(const Text& source, const Text& target) = 0;
  // Clears the attributes, then deletes; a pattern with wildcards fails.
  virtual void deleteFile(const Text& path) = 0;
  virtual void makeDirectory(const Text& path) = 0;
  virtual void changeDirectory(const Text& path) = 0;
  // [letter] is the first character of the drive parameter.
  virtual void changeDrive(const Text& letter) = 0;
  virtual Text currentDirectory() = 0;
  // True when an ordinary file (not hidden, not a folder) matches [pattern],
  // whose last part may hold * and ?.
  virtual bool findFirstFile(const Text& pattern) = 0;

  // The Windows directory, home of the program store, without a trailing
  // separator.
  virtual Text windowsDirectory() = 0;
  // The folder of the running program, without a trailing separator.
  virtual Text programFolder() = 0;
  // The running program's file name without its extension.
  virtual Text programName() = 0;
  // The running program's file name as it stands, extension included.
  virtual Text programFile() = 0;
};

}  // namespace wendro
