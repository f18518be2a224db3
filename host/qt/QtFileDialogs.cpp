// The open, save and font dialogs on Qt Widgets.
#include "host/qt/QtFileDialogs.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>

#include "host/qt/QtText.h"

namespace wendro {

QStringList nameFilters(const Text& filter) {
  const QStringList parts = toQString(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1];
    pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    // The dialog hides the patterns in the last parentheses, so the name shows whole.
    filters.append(parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')'));
  }
  return filters;
}

std::optional<Text> QtFileDialogs::chooseFile(FileDialogKind kind, const Text& filter,
                                              int selected) {
  QFileDialog dialog;
  // Qt's own dialog, the same on every desktop, with the accessibility of its widgets.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  const bool saving = kind == FileDialogKind::Save;
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The name is kept exactly as typed: no extension is added, and an existing file is
  // replaced without a question, as the system's save dialog does.
  if (saving) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = nameFilters(filter);
  dialog.setNameFilters(filters);
  if (selected >= 1 && selected <= filters.size()) dialog.selectNameFilter(filters[selected - 1]);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return fromQString(dialog.selectedFiles().constFirst());
}

FontChoice fontChoiceOf(const QFont& font) {
  FontChoice choice;
  choice.name = fromQString(font.family());
  choice.points = font.pointSizeF();
  choice.bold = font.bold();
  choice.italic = font.italic();
  choice.underline = font.underline();
  choice.strikeOut = font.strikeOut();
  return choice;
}

QFont fontOf(const FontChoice& choice) {
  QFont font(toQString(choice.name));
  if (choice.points > 0) font.setPointSizeF(choice.points);
  font.setBold(choice.bold);
  font.setItalic(choice.italic);
  font.setUnderline(choice.underline);
  font.setStrikeOut(choice.strikeOut);
  return font;
}

// The dialog lists the families that are installed: a name that stands for another (the
// system's "ＭＳ ゴシック" for IPAGothic) is shown as the family it stands for, and given back
// under its own name when that family is kept, so that OK alone changes nothing.
std::optional<FontChoice> QtFileDialogs::chooseFont(const FontChoice& shown) {
  QFont current = fontOf(shown);
  const QString family = QFontInfo(current).family();
  current.setFamily(family);
  QFontDialog dialog;
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  dialog.setCurrentFont(current);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  FontChoice choice = fontChoiceOf(dialog.selectedFont());
  if (toQString(choice.name) == family) choice.name = shown.name;
  return choice;
}

}  // namespace wendro
