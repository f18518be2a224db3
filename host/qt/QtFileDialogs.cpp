// The open, save and font dialogs on Qt Widgets.
#include "host/qt/QtFileDialogs.h"

#include <QFileDialog>
#include <QFontDialog>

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

std::optional<FontChoice> QtFileDialogs::chooseFont() {
  QFontDialog dialog;
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QFont font = dialog.selectedFont();
  FontChoice choice;
  choice.name = fromQString(font.family());
  choice.points = font.pointSizeF();
  choice.bold = font.bold();
  choice.italic = font.italic();
  choice.underline = font.underline();
  choice.strikeOut = font.strikeOut();
  return choice;
}

}  // namespace wendro
