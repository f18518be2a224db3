// The desktop host: every platform part of a program on this desktop, owned and wired in one
// place for the runner, the editor and the stand-alone runtime.
#pragma once

#include <memory>
#include <string>

#include "host/FileDialogs.h"
#include "host/Host.h"
#include "host/desktop/HostOptions.h"

namespace wendro {

class QtWindows;

class DesktopHost {
 public:
  // Checks for a display (a headless run chooses the off-screen one), makes the application
  // object with the program's name only (the program has taken its own command line
  // before), the Japanese translation and fonts, and every platform part. Null, with
  // [problem] set, when there is no display or the event log cannot be written.
  static std::unique_ptr<DesktopHost> create(const HostOptions& options, const char* programName,
                                             std::string& problem);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  Host& host();
  // The open, save and font dialogs, on the terminal where the message boxes are, logged.
  FileDialogs& fileDialogs();
  QtWindows& windows();
  const HostOptions& options() const;

  // As a run ends, before its windows close: writes the stage picture when the options name
  // a file and a stage exists. False when it could not be written.
  bool saveStagePicture();

 private:
  struct Parts;
  explicit DesktopHost(std::unique_ptr<Parts> parts);

  std::unique_ptr<Parts> m_parts;
};

}  // namespace wendro
