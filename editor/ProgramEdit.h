// EDIT, the program text box: its text in the program's CR LF lines, the edit commands on
// its selection, its font and colours.
#pragma once

#include <QPlainTextEdit>

#include "core/Text.h"
#include "host/FileDialogs.h"

class QMimeData;

namespace wendro {

// Whether a drag carries files: they are the window's to open, not text to insert.
bool carriesFiles(const QMimeData* data);

// A plain text box that leaves dropped files to its window.
class ProgramEdit : public QPlainTextEdit {
 public:
  explicit ProgramEdit(QWidget* parent);

  // The text, lines separated by CR LF.
  Text programText() const;
  // Assigns the text (which, as any change, sets Changed): CR LF, a lone CR and a lone LF
  // each break a line.
  void setProgramText(TextView program);

  // HenCut, HenCopy, HenPaste, HenDelete: the selection through the clipboard, which is
  // emptied before it takes the selected text.
  void cutSelection();
  void copySelection();
  void pasteClipboard();
  void deleteSelection();

  // The font dialog's choice: name, size, effects, and the text colour where it gives one.
  void setChosenFont(const FontChoice& choice);
  // syscol: the platform's window text and background; doscol: white on black.
  void useSystemColours();
  void useDosColours();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace wendro
