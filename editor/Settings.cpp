// The editor's settings in the settings store: one table of the keys, read and written by one
// loop each.
#include "editor/Settings.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <variant>

#include "editor/EditorTexts.h"
#include "host/qt/QtText.h"

namespace wendro {
namespace {

constexpr const char* kGroup = "Settings";

// Where a key's value is kept; its type says how its text reads and is written: a number, a
// whole number (rounded as the system converts numbers), "True" or "False", a text.
using Field = std::variant<double EditorSettings::*, int EditorSettings::*, bool EditorSettings::*,
                           Text EditorSettings::*>;

enum class Written { Always, WithSize };

struct Key {
  const char* name;
  Field field;
  TextView defaultText;
  double low = 0;  // the bounds of a number or a whole number
  double high = 0;
  Written written = Written::Always;
};

// Positions and sizes the window system can place; beyond them the value is unusable.
constexpr double kTwipsReach = 32767.0 * 15;
// The least number above 0.
constexpr double kAboveZero = std::numeric_limits<double>::denorm_min();

// Every key, in the order they are written.
const Key kKeys[] = {
    {"Formin", &EditorSettings::Formin, u"True"},
    {"Endmes", &EditorSettings::Endmes, u"True"},
    {"Fontsize", &EditorSettings::Fontsize, u"12", 1, 2048},
    {"Fontface", &EditorSettings::Fontface, editor_text::kDefaultFont},
    {"Errmes", &EditorSettings::Errmes, u"2", 0, 255},
    {"FormXPos", &EditorSettings::FormXPos, u"200", -kTwipsReach, kTwipsReach},
    {"FormYPos", &EditorSettings::FormYPos, u"100", -kTwipsReach, kTwipsReach},
    {"Windowstate", &EditorSettings::Windowstate, u"0", 0, 2},
    {"FormXSize", &EditorSettings::FormXSize, u"8000", kAboveZero, kTwipsReach, Written::WithSize},
    {"FormYSize", &EditorSettings::FormYSize, u"6000", kAboveZero, kTwipsReach, Written::WithSize},
};

std::optional<double> number(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Each reads [text] into [value] when it is one of [key]'s values, and leaves it otherwise.
void read(const QString& text, const Key& key, double& value) {
  const std::optional<double> parsed = number(text);
  if (parsed && *parsed >= key.low && *parsed <= key.high) value = *parsed;
}

void read(const QString& text, const Key& key, int& value) {
  const std::optional<double> parsed = number(text);
  if (!parsed) return;
  const double whole = std::nearbyint(*parsed);
  if (whole >= key.low && whole <= key.high) value = static_cast<int>(whole);
}

void read(const QString& text, const Key&, bool& value) { value = readTruth(text).value_or(value); }

// Any text but a blank one.
void read(const QString& text, const Key&, Text& value) {
  if (!text.trimmed().isEmpty()) value = fromQString(text);
}

QString written(double value) { return storedNumber(value); }
QString written(int value) { return QString::number(value); }
QString written(bool value) { return storedTruth(value); }
QString written(const Text& value) { return toQString(value); }

}  // namespace

EditorSettings::EditorSettings() {
  for (const Key& key : kKeys) {
    std::visit([&](auto field) { read(toQString(key.defaultText), key, this->*field); }, key.field);
  }
}

std::unique_ptr<QSettings> openSettingsStore() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("Wendro"), QStringLiteral("Wendro"));
}

QString storedTruth(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<bool> readTruth(const QString& text) {
  const QString word = text.trimmed();
  if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  bool isNumber = false;
  const double parsed = word.toDouble(&isNumber);
  if (isNumber) return parsed != 0;
  return std::nullopt;
}

QString storedNumber(double value) {
  return QString::number(static_cast<float>(value), 'g', QLocale::FloatingPointShortest);
}

EditorSettings LoadSettings(QSettings& store) {
  EditorSettings s;
  store.beginGroup(QLatin1String(kGroup));
  for (const Key& key : kKeys) {
    const QString name = QLatin1String(key.name);
    if (!store.contains(name)) continue;
    const QString text = store.value(name).toString();
    std::visit([&](auto field) { read(text, key, s.*field); }, key.field);
  }
  store.endGroup();
  return s;
}

void SaveSettings(QSettings& store, const EditorSettings& s, bool withSize) {
  store.beginGroup(QLatin1String(kGroup));
  for (const Key& key : kKeys) {
    if (key.written == Written::WithSize && !withSize) continue;
    std::visit([&](auto field) { store.setValue(QLatin1String(key.name), written(s.*field)); },
               key.field);
  }
  store.endGroup();
  store.sync();
}

}  // namespace wendro
