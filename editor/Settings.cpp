// The editor's settings in the settings store.
#include "editor/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cmath>
#include <cstdio>
#include <optional>

#include "host/qt/QtText.h"

namespace wendro {
namespace {

constexpr const char* kGroup = "Settings";

std::optional<double> readNumber(QSettings& store, const char* key) {
  if (!store.contains(QLatin1String(key))) return std::nullopt;
  bool ok = false;
  const double value = store.value(QLatin1String(key)).toString().trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A whole number from [low] to [high], rounded as the system converts numbers.
std::optional<int> readWhole(QSettings& store, const char* key, int low, int high) {
  const std::optional<double> value = readNumber(store, key);
  if (!value) return std::nullopt;
  const double whole = std::nearbyint(*value);
  if (whole < low || whole > high) return std::nullopt;
  return static_cast<int>(whole);
}

// "True" and "False" in any letter case, or a number (anything but 0 is true).
std::optional<bool> readTruth(QSettings& store, const char* key) {
  if (!store.contains(QLatin1String(key))) return std::nullopt;
  const QString text = store.value(QLatin1String(key)).toString().trimmed();
  if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok) return std::nullopt;
  return value != 0;
}

void readInto(double& target, std::optional<double> value) {
  if (value) target = *value;
}

// Positions and sizes the window system can place; beyond them the value is unusable.
std::optional<double> readTwips(QSettings& store, const char* key) {
  const std::optional<double> value = readNumber(store, key);
  if (!value || std::fabs(*value) > 32767.0 * 15) return std::nullopt;
  return value;
}

// The file of the user's settings store, found without reading it: the store of a name that
// holds no settings tells the folder.
QString settingsFile() {
  const QSettings unused(QSettings::NativeFormat, QSettings::UserScope,
                         QStringLiteral(".wendro-folder-of-settings"), QStringLiteral("none"));
  const QString folder = QFileInfo(QFileInfo(unused.fileName()).path()).path();
  return folder + QStringLiteral("/Wendro/Wendro.conf");
}

}  // namespace

std::unique_ptr<QSettings> openSettingsStore() {
  // A store reads its file as it is made: a pipe would keep the editor waiting for ever, and a
  // device is no file to keep settings in. Such a name is left alone, and the editor runs
  // with the defaults and keeps its settings in memory only.
  const QString file = settingsFile();
  const QFileInfo info(file);
  if (info.exists() && !info.isFile()) {
    std::fprintf(stderr,
                 "wendroed: the settings file %s is not a regular file: it is neither read "
                 "nor written, and the settings are the defaults\n",
                 QFile::encodeName(file).constData());
    return std::make_unique<QSettings>(QString(), QSettings::IniFormat);
  }
  return std::make_unique<QSettings>(file, QSettings::NativeFormat);
}

QString storedNumber(double value) {
  return QString::number(static_cast<float>(value), 'g', QLocale::FloatingPointShortest);
}

EditorSettings LoadSettings(QSettings& store) {
  EditorSettings s;
  store.beginGroup(QLatin1String(kGroup));
  readInto(s.FormXPos, readTwips(store, "FormXPos"));
  readInto(s.FormYPos, readTwips(store, "FormYPos"));
  if (const auto mode = readWhole(store, "Errmes", 0, 255)) s.Errmes = *mode;
  if (store.contains(QStringLiteral("Fontface"))) {
    const QString face = store.value(QStringLiteral("Fontface")).toString();
    if (!face.trimmed().isEmpty()) s.Fontface = fromQString(face);
  }
  if (const auto size = readNumber(store, "Fontsize"); size && *size >= 1 && *size <= 2048) {
    s.Fontsize = *size;
  }
  if (const auto on = readTruth(store, "Endmes")) s.Endmes = *on;
  if (const auto on = readTruth(store, "Formin")) s.Formin = *on;
  if (const auto width = readTwips(store, "FormXSize"); width && *width > 0) s.FormXSize = *width;
  if (const auto height = readTwips(store, "FormYSize"); height && *height > 0) {
    s.FormYSize = *height;
  }
  if (const auto state = readWhole(store, "Windowstate", 0, 2)) s.Windowstate = *state;
  store.endGroup();
  return s;
}

void SaveSettings(QSettings& store, const EditorSettings& s, bool withSize) {
  auto truth = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
  store.beginGroup(QLatin1String(kGroup));
  store.setValue(QStringLiteral("Formin"), truth(s.Formin));
  store.setValue(QStringLiteral("Endmes"), truth(s.Endmes));
  store.setValue(QStringLiteral("Fontsize"), storedNumber(s.Fontsize));
  store.setValue(QStringLiteral("Fontface"), toQString(s.Fontface));
  store.setValue(QStringLiteral("Errmes"), QString::number(s.Errmes));
  store.setValue(QStringLiteral("FormXPos"), storedNumber(s.FormXPos));
  store.setValue(QStringLiteral("FormYPos"), storedNumber(s.FormYPos));
  store.setValue(QStringLiteral("Windowstate"), QString::number(s.Windowstate));
  if (withSize) {
    store.setValue(QStringLiteral("FormXSize"), storedNumber(s.FormXSize));
    store.setValue(QStringLiteral("FormYSize"), storedNumber(s.FormYSize));
  }
  store.endGroup();
  store.sync();
}

}  // namespace wendro
