// The open, save and font dialogs on Qt Widgets.
#pragma once

#include <QFont>
#include <QStringList>

#include "host/FileDialogs.h"

namespace wendro {

class QtFileDialogs : public FileDialogs {
 public:
  std::optional<Text> chooseFile(FileDialogKind kind, const Text& filter, int selected) override;
  std::optional<FontChoice> chooseFont(const FontChoice& shown) override;
};

// [font] as the font dialog gives it: name, size and effects; and the font of [choice].
FontChoice fontChoiceOf(const QFont& font);
QFont fontOf(const FontChoice& choice);

// The "name|pattern|" pairs of [filter] as Qt's name filters. Each shows its name as it
// stands; "*.*" matches every file, as it does on the system's own platform.
QStringList nameFilters(const Text& filter);

}  // namespace wendro
