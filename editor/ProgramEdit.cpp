// EDIT, the program text box.
#include "editor/ProgramEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "host/qt/QtFileDialogs.h"
#include "host/qt/QtText.h"

namespace wendro {
namespace {

// The selection of [edit] as clipboard text: its paragraph breaks as line breaks.
QString selectionText(const QPlainTextEdit& edit) {
  QString selected = edit.textCursor().selectedText();
  selected.replace(QChar(0x2029), QLatin1Char('\n'));
  selected.replace(QChar(0x2028), QLatin1Char('\n'));
  return selected;
}

}  // namespace

bool carriesFiles(const QMimeData* data) {
  if (!data || !data->hasUrls()) return false;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return true;
  }
  return false;
}

ProgramEdit::ProgramEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("EDIT"));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// The text box's paragraph and line separators are the program's CR LF.
Text ProgramEdit::programText() const {
  const QString raw = document()->toRawText();
  Text result;
  result.reserve(static_cast<size_t>(raw.size()) + 64);
  for (const QChar c : raw) {
    const char16_t unit = c.unicode();
    if (unit == 0x2029 || unit == 0x2028) {
      result += u"\r\n";
    } else {
      result.push_back(unit);
    }
  }
  return result;
}

void ProgramEdit::setProgramText(TextView program) {
  QString shown = toQString(program);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  setPlainText(shown);
}

void ProgramEdit::cutSelection() {
  copySelection();
  deleteSelection();
}

void ProgramEdit::copySelection() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(selectionText(*this));
}

void ProgramEdit::pasteClipboard() {
  QString pasted = QGuiApplication::clipboard()->text();
  pasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  pasted.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  textCursor().insertText(pasted);
}

void ProgramEdit::deleteSelection() { textCursor().removeSelectedText(); }

void ProgramEdit::setChosenFont(const FontChoice& choice) {
  setFont(fontOf(choice));
  if (choice.colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text,
                     QColor(choice.colour->red, choice.colour->green, choice.colour->blue));
    setPalette(colours);
  }
}

void ProgramEdit::useSystemColours() {
  QPalette colours = palette();
  const QPalette platform = QApplication::palette(this);
  colours.setColor(QPalette::Text, platform.color(QPalette::Text));
  colours.setColor(QPalette::Base, platform.color(QPalette::Base));
  setPalette(colours);
}

void ProgramEdit::useDosColours() {
  QPalette colours = palette();
  colours.setColor(QPalette::Text, Qt::white);
  colours.setColor(QPalette::Base, Qt::black);
  setPalette(colours);
}

// Files dropped on the text box are the window's: they are ignored here and so passed on.
void ProgramEdit::dragEnterEvent(QDragEnterEvent* event) {
  if (carriesFiles(event->mimeData())) {
    event->ignore();
    return;
  }
  QPlainTextEdit::dragEnterEvent(event);
}

void ProgramEdit::dragMoveEvent(QDragMoveEvent* event) {
  if (carriesFiles(event->mimeData())) {
    event->ignore();
    return;
  }
  QPlainTextEdit::dragMoveEvent(event);
}

void ProgramEdit::dropEvent(QDropEvent* event) {
  if (carriesFiles(event->mimeData())) {
    event->ignore();
    return;
  }
  QPlainTextEdit::dropEvent(event);
}

}  // namespace wendro
