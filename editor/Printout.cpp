// Printing the program text.
#include "editor/Printout.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>

#include "editor/EditorTexts.h"
#include "engine/Messages.h"
#include "host/qt/QtText.h"

namespace wendro {

// Draws the program text line by line on a printer, breaking at CR LF and starting pages as
// needed. PrintProgram sends it to the default printer without asking, or offers a PDF file when
// there is none, and shows a message when printText returns false. An empty text still yields one
// blank page.
bool printText(const Text& text, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QFontMetrics metrics(painter.font());
  const int pageHeight = painter.viewport().height();
  // drawText takes the baseline, so the first line starts one ascent down to keep its top on the
  // page.
  int y = metrics.ascent();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(u"\r\n", start);
    if (end == Text::npos) end = text.size();
    // Tested only when a line is waiting, so no blank page follows the last one. With height 100,
    // ascent 12 and spacing 15, the seventh baseline would be 102, so that line opens a new page
    // at 12.
    if (y > pageHeight && !printer.newPage()) return false;
    if (y > pageHeight) y = metrics.ascent();
    painter.drawText(0, y, toQString(TextView(text).substr(start, end - start)));
    y += metrics.lineSpacing();
    start = end + 2;
  }
  return painter.end();
}

void PrintProgram(const Text& text, Dialogs& dialogs, FileDialogs& fileDialogs) {
  const Text title(message::kEditorTitle);
  const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  if (!defaultPrinter.isNull()) {
    QPrinter printer(defaultPrinter);
    if (!printText(text, printer)) {
      dialogs.messageBox(Text(editor_text::kNotPrinted), title, Buttons::Ok, Icon::Critical,
                         Answer::Ok);
    }
    return;
  }
  if (dialogs.messageBox(Text(editor_text::kNoPrinter), title, Buttons::YesNo, Icon::Exclamation,
                         Answer::Yes) != Answer::Yes) {
    return;
  }
  const std::optional<Text> path =
      fileDialogs.chooseFile(FileDialogKind::Save, Text(editor_text::kPdfFilter), 1);
  if (!path) return;
  // Only a regular file or a new name: a pipe would keep the editor waiting for ever, and a
  // device is no file to keep the document in.
  const QFileInfo target(toQString(*path));
  // A new name passes, while an existing directory is refused along with pipes and devices.
  if (target.exists() && !target.isFile()) {
    dialogs.messageBox(*path + u"\r" + Text(editor_text::kNotPrinted), title, Buttons::Ok,
                       Icon::Critical, Answer::Ok);
    return;
  }
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(toQString(*path));
  if (!printText(text, printer)) {
    dialogs.messageBox(*path + u"\r" + Text(editor_text::kNotPrinted), title, Buttons::Ok,
                       Icon::Critical, Answer::Ok);
  }
}

}  // namespace wendro
