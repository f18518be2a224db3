// The event log: one JSON object per line for every dialog, sound, process
// and power request, and on request every window request, in the order they
// are made.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "host/Dialogs.h"
#include "host/FileDialogs.h"
#include "host/Processes.h"
#include "host/Sound.h"
#include "host/Windows.h"

namespace wendro {

// An event log that cannot be written is never silent: its first failure, of a write or of
// the close, is told once on standard error with the file and the reason, and the program
// ends with status 2 (host/desktop/DesktopHost.h).
class EventLog {
 public:
  // Appends to [path], which must be a regular file or name nothing (see
  // host/posix/OutputFile.h); an empty path logs nothing.
  explicit EventLog(const std::string& path);
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  bool open() const { return m_fd >= 0; }
  // Why the file did not open.
  const std::string& problem() const { return m_problem; }
  // Closes the file; later events are not written.
  void close();
  // Writes [event] as one line at once, so that nothing is lost when the process ends at
  // once.
  void write(const nlohmann::ordered_json& event);
  // True once a write or the close has failed.
  bool failed() const { return m_failed; }

 private:
  void fail(int error);

  std::string m_path;
  std::string m_problem;
  int m_fd = -1;
  bool m_failed = false;
};

// Windows that log each request to show, hide, move, centre or clear a window
// or to colour the stage, before it is carried out; everything else passes
// through unlogged.
class LoggingWindows final : public ForwardingWindows {
 public:
  LoggingWindows(Windows& inner, EventLog& log) : m_inner(inner), m_log(log) {}

  void show(WindowId window) override;
  void hide(WindowId window) override;
  void moveTwips(WindowId window, double left, double top) override;
  void centreOnScreen(WindowId window) override;
  void setStageBackColour(Rgb colour) override;
  void setStageTextColour(Rgb colour) override;
  void clearPictureArea() override;

 private:
  Windows& target() const override { return m_inner; }
  void logRequest(WindowId window, const char* request);

  Windows& m_inner;
  EventLog& m_log;
};

// Dialogs that log each box with its answer, and each pause of a run.
class LoggingDialogs final : public ForwardingDialogs {
 public:
  LoggingDialogs(Dialogs& inner, EventLog& log) : m_inner(inner), m_log(log) {}
  Answer messageBox(const Text& text, const Text& title, Buttons buttons, Icon icon,
                    Answer defaultButton) override;
  std::optional<Text> inputBox(const Text& prompt, const Text& title,
                               const Text& defaultText) override;
  void notePause(int line, const Text& changed) override;

 private:
  Dialogs& target() override { return m_inner; }

  Dialogs& m_inner;
  EventLog& m_log;
};

// File dialogs that log each open and save dialog with its answer.
class LoggingFileDialogs final : public ForwardingFileDialogs {
 public:
  LoggingFileDialogs(FileDialogs& inner, EventLog& log) : m_inner(inner), m_log(log) {}
  std::optional<Text> chooseFile(FileDialogKind kind, const Text& filter, int selected) override;

 private:
  FileDialogs& target() override { return m_inner; }

  FileDialogs& m_inner;
  EventLog& m_log;
};

// Sound that logs each request before it is carried out.
class LoggingSound final : public ForwardingSound {
 public:
  LoggingSound(Sound& inner, EventLog& log) : m_inner(inner), m_log(log) {}
  void mciSend(const Text& command) override;
  void playWave(const std::optional<Text>& path, int flags) override;
  void beep() override;

 private:
  Sound* target() override { return &m_inner; }

  Sound& m_inner;
  EventLog& m_log;
};

// Processes that log each start, folder window and power request before it
// is carried out; power requests are carried out only when [carryOutPower].
class LoggingProcesses final : public ForwardingProcesses {
 public:
  LoggingProcesses(Processes& inner, EventLog& log, bool carryOutPower)
      : m_inner(inner), m_log(log), m_carryOutPower(carryOutPower) {}
  void start(const Text& commandLine, StartWindow window) override;
  void openFolder(const Text& path) override;
  void exitWindows(int flags) override;
  // The log is closed first; one that could not be written makes the status 2.
  void exitNow(int status) override;

 private:
  Processes& target() override { return m_inner; }

  Processes& m_inner;
  EventLog& m_log;
  bool m_carryOutPower;
};

}  // namespace wendro
