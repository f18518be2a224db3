// The entry of the windowed part: the application object, Qt's Japanese translation (loaded
// before the first box), the font substitutions, the output windows and the boxes on Qt.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <optional>

#include "host/GuiParts.h"
#include "host/qt/AccessibilityBus.h"
#include "host/qt/Fonts.h"
#include "host/qt/OffscreenScreen.h"
#include "host/qt/PluginLibraries.h"
#include "host/qt/QtDialogs.h"
#include "host/qt/QtFileDialogs.h"
#include "host/qt/QtWindows.h"

namespace wendro {
namespace {

// Diagnostics of the platform about conditions that are normal here (a screen that cannot
// raise windows, no per-user runtime folder): left out of a run's standard error, which the
// program's own output shares.
constexpr const char* kPlatformNoise[] = {
    "This plugin does not support",
    "QStandardPaths: XDG_RUNTIME_DIR not set",
};

QtMessageHandler g_defaultHandler = nullptr;

void filterPlatformNoise(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  if (type == QtWarningMsg || type == QtInfoMsg || type == QtDebugMsg) {
    for (const char* noise : kPlatformNoise) {
      if (message.startsWith(QLatin1String(noise))) return;
    }
  }
  g_defaultHandler(type, context, message);
}

// Installed before the application object is made, which reports the runtime folder.
struct NoiseFilter {
  NoiseFilter() {
    if (!g_defaultHandler) g_defaultHandler = qInstallMessageHandler(filterPlatformNoise);
  }
};

// A headless run's screen, chosen before the application object is made; a program with
// menus on the display finds the accessibility bus started, so that screen readers can read
// its windows.
struct HeadlessScreen {
  explicit HeadlessScreen(const GuiStart& start) {
    if (start.headless) {
      offscreen.emplace();
    } else if (start.menus) {
      startAccessibilityBus();
    }
  }
  std::optional<OffscreenScreen> offscreen;
};

// A bundled folder's plug-ins find their libraries loaded when the application object opens
// them.
struct PluginLibrariesLoaded {
  PluginLibrariesLoaded() { loadPluginLibraries(); }
};

// The application object keeps a reference to its argument count.
struct ApplicationArguments {
  explicit ApplicationArguments(const std::string& programName) : name(programName) {}
  std::string name;
  int count = 1;
  char* values[2] = {name.data(), nullptr};
};

class QtGui : public GuiParts {
 public:
  explicit QtGui(const GuiStart& start)
      : m_screen(start),
        m_arguments(start.programName),
        m_application(m_arguments.count, m_arguments.values) {
    if (m_screen.offscreen) m_screen.offscreen->read();
    if (!start.headless && !start.menus) joinAccessibilityWhenWanted();
    // The editor's own windows show the toolkit's texts from the start (the text area's menu).
    if (start.menus) translate();
    registerFontSubstitutions();
    m_windows.setClickSource(start.clicks);
  }

  Windows& windows() override { return m_windows; }
  Dialogs& dialogs() override {
    translate();
    return m_dialogs;
  }
  FileDialogs& fileDialogs() override {
    translate();
    return m_fileDialogs;
  }
  void paintPending() override { m_windows.paintPending(); }
  void sleepShowing(int milliseconds) override { m_windows.sleepShowing(milliseconds); }
  std::string stagePng() override { return m_windows.stagePng(); }

 private:
  // Qt's own texts in Japanese, so that standard buttons read as the system's users know:
  // loaded before the first box, which is the first to show them.
  void translate() {
    if (m_translated) return;
    m_translated = true;
    if (m_translator.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(&m_translator);
    }
  }

  NoiseFilter m_filter;
  PluginLibrariesLoaded m_pluginLibraries;
  HeadlessScreen m_screen;
  ApplicationArguments m_arguments;
  QApplication m_application;
  QTranslator m_translator;
  bool m_translated = false;
  QtWindows m_windows;
  QtDialogs m_dialogs;
  QtFileDialogs m_fileDialogs;
};

}  // namespace
}  // namespace wendro

extern "C" __attribute__((visibility("default"))) wendro::GuiParts* wendro_open_gui(
    const wendro::GuiStart& start) {
  return new wendro::QtGui(start);
}
