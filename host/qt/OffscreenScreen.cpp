// The screen of a headless run.
#include "host/qt/OffscreenScreen.h"

#include <QByteArray>
#include <QDir>

namespace wendro {

namespace {

// Writes a fixed screen description to a temporary file and names it in QT_QPA_PLATFORM, which Qt
// reads as the application object is made.
constexpr char kScreen[] =
    R"({"screens": [{"name": "wendro", "x": 0, "y": 0, "width": 1024, "height": 768,)"
    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

}  // namespace

OffscreenScreen::OffscreenScreen()
    : m_configuration(QDir::tempPath() + QStringLiteral("/wendro-screen-XXXXXX.json")) {
  const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
  if (chosen.startsWith("offscreen:")) return;
  QByteArray platform = "offscreen";
  // The count leaves out the string's closing zero. When the file cannot be made or written whole,
  // plain "offscreen" is still chosen.
  if (m_configuration.open() && m_configuration.write(kScreen) == sizeof kScreen - 1 &&
      m_configuration.flush()) {
    platform += ":configfile=" + QFile::encodeName(m_configuration.fileName());
  }
  qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace wendro
