// Starting programs, folder windows and ending the process on POSIX.
#pragma once

#include "host/Processes.h"

namespace wendro {

class PosixProcesses : public Processes {
 public:
  // [commandLine] is what the stand-alone runtime hands on as %m.
  explicit PosixProcesses(Text commandLine = Text()) : m_commandLine(std::move(commandLine)) {}

  void start(const Text& commandLine, StartWindow window) override;
  void openFolder(const Text& path) override;
  void exitWindows(int flags) override;
  [[noreturn]] void exitNow(int status) override;
  Text commandLine() override { return m_commandLine; }

 private:
  Text m_commandLine;
};

}  // namespace wendro
