// The desktop host: every platform part of a program on this desktop, owned and wired in one
// place for the runner, the editor and the stand-alone runtime.
#pragma once

#include <memory>
#include <string>

#include "host/FileDialogs.h"
#include "host/GuiParts.h"
#include "host/Host.h"
#include "host/desktop/HostOptions.h"

namespace wendro {

// The entries of the windowed and the sound parts when a program links them in (the editor);
// null entries are loaded from their shared objects when first needed.
struct LinkedParts {
  OpenGui gui = nullptr;
  OpenSound sound = nullptr;
};

class DesktopHost {
 public:
  // Every platform part, wired from [options]. The windowed part (the toolkit's application
  // object, its Japanese translation and fonts, the windows and boxes) and the sound part are
  // made at their first use; the program has taken its own command line before, and the
  // toolkit is given the program's name only. Null, with [problem] set, when the event log
  // cannot be written.
  static std::unique_ptr<DesktopHost> create(const HostOptions& options, const char* programName,
                                             std::string& problem, LinkedParts linked = {});
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  Host& host();
  // The open, save and font dialogs, on the terminal where the message boxes are, logged.
  FileDialogs& fileDialogs();
  const HostOptions& options() const;
  // The windowed part, made now if it is not yet: for programs whose own windows need the
  // toolkit from the start.
  GuiParts& gui();

  // As a run ends, before its windows close: writes the stage picture when the options name
  // a file and a stage exists. False when it could not be written, which has been told on
  // standard error with the file and the reason.
  bool saveStagePicture();

  // Flushes the output and closes the event log: [status], or 2 when the event log or the
  // stage picture could not be written (told once on standard error).
  int closeOutput(int status);

  // Ends the process with closeOutput([status]), without the toolkit's teardown.
  [[noreturn]] void finish(int status);

 private:
  struct Parts;
  explicit DesktopHost(std::unique_ptr<Parts> parts);

  std::unique_ptr<Parts> m_parts;
};

}  // namespace wendro
