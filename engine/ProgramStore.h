// The program store "trnce.dat" in the Windows directory: the preprocessed
// program of the last run or build.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Frontend.h"
#include "host/Dialogs.h"
#include "host/FileSystem.h"
#include "host/Host.h"

namespace wendro {

// Runs and builds that start at the same time share the one store: each write and the read
// or copy that takes it back is made while the store is held, so that a run always reads
// the lines it wrote. The store is never held while a box waits for the user: the messages
// of a store that cannot be used are shown once the hold is given up.
class ProgramStore {
 public:
  // [frontend], when given, is told of each message before it is shown.
  ProgramStore(FileSystem& files, Dialogs& dialogs, RunFrontend* frontend = nullptr)
      : m_files(files), m_dialogs(dialogs), m_frontend(frontend) {}
  explicit ProgramStore(Host& host, RunFrontend* frontend = nullptr)
      : ProgramStore(host.files, host.dialogs, frontend) {}

  // The Windows directory, "/", "trnce.dat".
  Text path();

  // Holds the store against other runs and builds while it lives (through a lock file of
  // its own beside it).
  std::unique_ptr<FileLock> hold();

  // Truncates the store and writes [text] and CR LF, then reads it back line by line (CR
  // LF or a lone CR ends a line) into [lines], holding the store in between. A store that
  // cannot be written or read shows a message naming the file and returns false.
  bool writeThenRead(const Text& text, std::vector<Text>& lines);

  // Writes [text] while the caller holds the store; the message of a store that cannot be
  // written, for the caller to show once it has given the hold up.
  std::optional<Text> writeHeld(const Text& text);

  // Shows [message] of a store that could not be used.
  void show(const Text& message);

 private:
  FileSystem& m_files;
  Dialogs& m_dialogs;
  RunFrontend* m_frontend;
};

}  // namespace wendro
