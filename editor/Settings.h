// The editor's settings: the keys of the settings store, their defaults and formats, read and
// written in the editor's order.
#pragma once

#include <QSettings>
#include <memory>
#include <optional>

#include "core/Text.h"
#include "editor/EditorTexts.h"

namespace wendro {

// The value of each key. Made, it holds every key's default.
struct EditorSettings {
  EditorSettings();

  double FormXPos;   // left edge of EDITFORM, twips
  double FormYPos;   // top edge, twips
  double FormXSize;  // width, twips
  double FormYSize;  // height, twips
  int Windowstate;   // 0 normal, 1 minimised, 2 maximised
  Text Fontface;     // font name of EDIT
  double Fontsize;   // points
  bool Endmes;       // Endmessage checked
  bool Formin;       // Formin checked
  int Errmes;        // the error mode as stored, 0 to 255
};

// The settings store: the user's "Wendro" file, group "Settings".
std::unique_ptr<QSettings> openSettingsStore();

// Reads every key; a missing key, or a value that cannot be read as its number or truth
// value or lies outside the key's bounds, gives the key's default.
EditorSettings LoadSettings(QSettings& store);

// Writes every key as text in the editor's order; the size keys only when [withSize] (a
// maximised window keeps the normal size saved before).
void SaveSettings(QSettings& store, const EditorSettings& settings, bool withSize);

// A number as the store holds it: decimal, without blanks (12, 10.5).
QString storedNumber(double value);

// A truth value as the store holds it: "True" or "False".
QString storedTruth(bool value);
// [text] as a truth value: "True" and "False" in any letter case, or a number (anything but 0
// is true); nothing for any other text.
std::optional<bool> readTruth(const QString& text);

}  // namespace wendro
