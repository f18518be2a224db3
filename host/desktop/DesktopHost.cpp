// The desktop host: Qt windows and dialogs (or the terminal's), SDL sound, POSIX services,
// the event log and the parts that paint before the run waits.
#include "host/desktop/DesktopHost.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "host/log/EventLog.h"
#include "host/posix/PosixClock.h"
#include "host/posix/PosixFileSystem.h"
#include "host/posix/PosixProcesses.h"
#include "host/qt/AccessibilityBus.h"
#include "host/qt/Fonts.h"
#include "host/qt/OffscreenScreen.h"
#include "host/qt/PaintBeforeWaiting.h"
#include "host/qt/QtDialogs.h"
#include "host/qt/QtFileDialogs.h"
#include "host/qt/QtWindows.h"
#include "host/sdl/SdlSound.h"
#include "host/terminal/TerminalClicks.h"
#include "host/terminal/TerminalDialogs.h"
#include "host/terminal/TerminalFileDialogs.h"

namespace wendro {
namespace {

bool hasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// A headless run's screen, chosen before the application object is made; a run on the
// display finds the accessibility bus started, so that screen readers can read its windows.
struct HeadlessScreen {
  explicit HeadlessScreen(bool headless) {
    if (headless) {
      offscreen.emplace();
    } else {
      startAccessibilityBus();
    }
  }
  std::optional<OffscreenScreen> offscreen;
};

// The application object keeps a reference to its argument count.
struct ApplicationArguments {
  explicit ApplicationArguments(const char* programName) : name(programName) {}
  std::string name;
  int count = 1;
  char* values[2] = {name.data(), nullptr};
};

// Qt's own Japanese texts, so that standard buttons read as the system's users know them.
void loadTranslation(QTranslator& translator) {
  if (translator.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator);
  }
}

}  // namespace

struct DesktopHost::Parts {
  explicit Parts(const HostOptions& chosen, const char* programName)
      : options(chosen),
        screen(chosen.headless),
        arguments(programName),
        application(arguments.count, arguments.values),
        log(chosen.eventLog),
        deviceProcesses(chosen.commandLine),
        dialogs(chosen.dialogsOnTerminal() ? static_cast<Dialogs&>(terminalDialogs) : windowDialogs,
                log),
        fileDialogs(chosen.dialogsOnTerminal() ? static_cast<FileDialogs&>(terminalFileDialogs)
                                               : windowFileDialogs,
                    log),
        sound(deviceSound, log),
        processes(deviceProcesses, log, !chosen.headless),
        paintingDialogs(dialogs, windows),
        paintingSound(sound, windows),
        clock(deviceClock, windows) {
    loadTranslation(translator);
    registerFontSubstitutions();
    // No one can click a window drawn off-screen: waits take their clicks from the terminal.
    if (chosen.headless) windows.setClickSource(&terminalClicks);
  }

  HostOptions options;
  HeadlessScreen screen;
  ApplicationArguments arguments;
  QApplication application;
  QTranslator translator;
  EventLog log;
  // The devices.
  QtWindows windows;
  TerminalClicks terminalClicks;
  TerminalDialogs terminalDialogs;
  QtDialogs windowDialogs;
  TerminalFileDialogs terminalFileDialogs;
  QtFileDialogs windowFileDialogs;
  SdlSound deviceSound;
  PosixFileSystem files;
  PosixProcesses deviceProcesses;
  PosixClock deviceClock;
  // Requests logged as they are made.
  LoggingDialogs dialogs;
  LoggingFileDialogs fileDialogs;
  LoggingSound sound;
  LoggingProcesses processes;
  // What was drawn reaches the screen before the run waits.
  PaintingDialogs paintingDialogs;
  PaintingSound paintingSound;
  PaintingClock clock;
  Host host{windows, paintingDialogs, paintingSound, files, processes, clock};
};

std::unique_ptr<DesktopHost> DesktopHost::create(const HostOptions& options,
                                                 const char* programName, std::string& problem) {
  if (!options.headless && !hasDisplay()) {
    problem =
        "no display to open windows on (DISPLAY is not set); set WENDRO_HEADLESS=1 to run "
        "without windows";
    return nullptr;
  }
  auto parts = std::make_unique<Parts>(options, programName);
  if (!options.eventLog.empty() && !parts->log.open()) {
    problem = "cannot write the event log " + options.eventLog + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<DesktopHost>(new DesktopHost(std::move(parts)));
}

DesktopHost::DesktopHost(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {}

DesktopHost::~DesktopHost() = default;

Host& DesktopHost::host() { return m_parts->host; }

FileDialogs& DesktopHost::fileDialogs() { return m_parts->fileDialogs; }

QtWindows& DesktopHost::windows() { return m_parts->windows; }

const HostOptions& DesktopHost::options() const { return m_parts->options; }

bool DesktopHost::saveStagePicture() {
  const std::string& path = m_parts->options.stagePicture;
  if (path.empty() || !m_parts->windows.stageWindow()) return true;
  return m_parts->windows.saveStagePng(path);
}

}  // namespace wendro
