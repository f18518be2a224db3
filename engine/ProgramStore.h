// The program store "trnce.dat" in the Windows directory: the preprocessed
// program of the last run or build.
#pragma once

#include <vector>

#include "host/Host.h"

namespace wendro {

class ProgramStore {
 public:
  ProgramStore(FileSystem& files, Dialogs& dialogs) : m_files(files), m_dialogs(dialogs) {}
  explicit ProgramStore(Host& host) : ProgramStore(host.files, host.dialogs) {}

  // The Windows directory, then "trnce.dat" in it: the path as this platform
  // writes it, which the store's messages show.
  Text path();

  // Truncates the store and writes [text] and CR LF. A store that cannot be
  // written shows a message naming the file and returns false.
  bool write(const Text& text);

  // Reads the store line by line (CR LF or a lone CR ends a line). A store
  // that cannot be read shows a message naming the file and returns false.
  bool read(std::vector<Text>& lines);

 private:
  FileSystem& m_files;
  Dialogs& m_dialogs;
};

}  // namespace wendro
