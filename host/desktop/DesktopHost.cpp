// The desktop host: the windows and boxes of the toolkit (or the terminal's), sound, POSIX
// services, the event log and the parts that paint before the run waits.
#include "host/desktop/DesktopHost.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/desktop/LazyParts.h"
#include "host/desktop/PaintBeforeWaiting.h"
#include "host/log/EventLog.h"
#include "host/posix/OutputFile.h"
#include "host/posix/PosixClock.h"
#include "host/posix/PosixFileSystem.h"
#include "host/posix/PosixProcesses.h"
#include "host/terminal/TerminalClicks.h"
#include "host/terminal/TerminalDialogs.h"
#include "host/terminal/TerminalFileDialogs.h"

namespace wendro {

struct DesktopHost::Parts {
  Parts(const HostOptions& chosen, const char* programName, LinkedParts linked)
      : options(chosen),
        log(chosen.eventLog),
        notices(programName, &log),
        // No one can click a window drawn off-screen: waits take their clicks from the
        // terminal.
        gui(linked.gui,
            GuiStart{.headless = chosen.headless,
                     .programName = programName,
                     .clicks = chosen.headless ? &terminalClicks : nullptr,
                     .menus = chosen.menus},
            &notices),
        windows(gui),
        windowDialogs(gui),
        windowFileDialogs(gui),
        deviceSound(linked.sound, &notices),
        deviceProcesses(chosen.commandLine),
        loggingWindows(windows, log),
        dialogs(chosen.dialogsOnTerminal() ? static_cast<Dialogs&>(terminalDialogs) : windowDialogs,
                log),
        fileDialogs(chosen.dialogsOnTerminal() ? static_cast<FileDialogs&>(terminalFileDialogs)
                                               : windowFileDialogs,
                    log),
        sound(deviceSound, log),
        processes(deviceProcesses, log, !chosen.headless),
        paintingDialogs(dialogs, gui),
        paintingSound(sound, gui),
        clock(deviceClock, gui) {}

  HostOptions options;
  EventLog log;
  // What a program says of a part that cannot be loaded.
  PartNotices notices;
  bool pictureFailed = false;
  // The devices.
  TerminalClicks terminalClicks;
  GuiLoader gui;
  LazyWindows windows;
  LazyDialogs windowDialogs;
  LazyFileDialogs windowFileDialogs;
  TerminalDialogs terminalDialogs;
  TerminalFileDialogs terminalFileDialogs;
  LazySound deviceSound;
  PosixFileSystem files;
  PosixProcesses deviceProcesses;
  PosixClock deviceClock;
  // Requests logged as they are made.
  LoggingWindows loggingWindows;
  LoggingDialogs dialogs;
  LoggingFileDialogs fileDialogs;
  LoggingSound sound;
  LoggingProcesses processes;
  // What was drawn reaches the screen before the run waits.
  PaintingDialogs paintingDialogs;
  PaintingSound paintingSound;
  PaintingClock clock;
  // Window requests are logged only when asked for, so that a run without them takes no
  // detour.
  Windows& runWindows = options.logWindows && !options.eventLog.empty()
                            ? static_cast<Windows&>(loggingWindows)
                            : windows;
  Host host{runWindows, paintingDialogs, paintingSound, files, processes, clock};
};

std::unique_ptr<DesktopHost> DesktopHost::create(const HostOptions& options,
                                                 const char* programName, std::string& problem,
                                                 LinkedParts linked) {
  auto parts = std::make_unique<Parts>(options, programName, linked);
  if (!options.eventLog.empty() && !parts->log.open()) {
    problem = "cannot write the event log " + options.eventLog + ": " + parts->log.problem();
    return nullptr;
  }
  return std::unique_ptr<DesktopHost>(new DesktopHost(std::move(parts)));
}

DesktopHost::DesktopHost(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {}

DesktopHost::~DesktopHost() = default;

Host& DesktopHost::host() { return m_parts->host; }

FileDialogs& DesktopHost::fileDialogs() { return m_parts->fileDialogs; }

const HostOptions& DesktopHost::options() const { return m_parts->options; }

GuiParts& DesktopHost::gui() { return m_parts->gui.parts(); }

bool DesktopHost::saveStagePicture() {
  const std::string& path = m_parts->options.stagePicture;
  if (path.empty() || !m_parts->gui.isOpen()) return true;
  const std::string png = m_parts->gui.parts().stagePng();
  std::string problem;
  if (png.empty() || writeOutputFile(path, png, problem)) return true;
  m_parts->pictureFailed = true;
  std::fprintf(stderr, "%s: cannot write the stage picture %s: %s\n", program_invocation_short_name,
               path.c_str(), problem.c_str());
  return false;
}

int DesktopHost::closeOutput(int status) {
  m_parts->log.close();
  std::fflush(nullptr);
  return m_parts->log.failed() || m_parts->pictureFailed ? 2 : status;
}

void DesktopHost::finish(int status) { std::_Exit(closeOutput(status)); }

}  // namespace wendro
