// EDIT, the program text box: its text in the program's CR LF lines, the edit commands on
// its selection, its font and colours; beside the text the line numbers, the breakpoints, the
// current line, the colours and marks of the highlighter, the line of a failure and the line a
// run is paused at.
#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <vector>

#include "core/Text.h"
#include "editor/LineAnchors.h"
#include "editor/ViewOptions.h"
#include "host/FileDialogs.h"

class QMimeData;

namespace wendro {

class LineNumberArea;
class ProgramHighlighter;

// Whether a drag carries files: they are the window's to open, not text to insert.
bool carriesFiles(const QMimeData* data);

// A plain text box that leaves dropped files to its window.
class ProgramEdit : public QPlainTextEdit {
 public:
  explicit ProgramEdit(QWidget* parent);
  ~ProgramEdit() override;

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

  // Line numbers, colours and marks shown or not.
  void setViewOptions(const ViewOptions& options);
  const ViewOptions& viewOptions() const { return m_view; }
  ProgramHighlighter& highlighter() { return *m_highlighter; }

  // Puts the cursor at the start of the file's line [line] (1-based) and shows it.
  void goToLine(int line);
  // The line of a failure: the cursor goes there and the line stands out until the next edit.
  void showFailureLine(int line);
  // The line of the failure shown (1-based); 0 once an edit has ended it, or before any.
  int failureLine() const { return m_failureLine; }
  // The explanation of the mark under [point] of the viewport; empty where there is none.
  QString markAt(QPoint point) const;

  // The breakpoints: lines kept beside the text, never in it, that move with their lines as
  // the text is edited; a click in the gutter sets or clears the line's.
  const LineAnchors& breakpoints() const { return m_breakpoints; }
  // Sets or clears the breakpoint of [line]; false when the text has no such line.
  bool toggleBreakpoint(int line);
  // Called once a breakpoint has been set or cleared.
  void setBreakpointsChanged(std::function<void()> changed) {
    m_breakpointsChanged = std::move(changed);
  }
  // Called as a new text is put in, with the breakpoints of the text it replaces; gives those of
  // the new text.
  void setTextReplaced(std::function<std::vector<int>(const std::vector<int>&)> replaced) {
    m_textReplaced = std::move(replaced);
  }
  // The line a run is paused before (1-based): the cursor goes there and the line stands out,
  // with a mark in the gutter; 0 when no run is paused.
  void showPauseLine(int line);
  int pauseLine() const { return m_pauseLine; }
  // The line at [y] of the gutter (1-based), 0 below the last, for a click there.
  void gutterPressed(int y);

  // The gutter's width (0 while line numbers are off) and its painting, for LineNumberArea.
  int gutterWidth() const;
  void paintGutter(const QPaintEvent& event);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void updateGutterWidth();
  int gutterWidthFor(int lines) const;
  // The width of the gutter's column of breakpoints and the pause's mark.
  int markColumnWidth() const;
  void placeGutter(int width);
  void updateGutter(const QRect& rect, int dy);
  // The current line and the failure's line, as the text box's extra selections.
  void updateLineSelections();
  // The colour scheme follows the background: light or dark.
  void followBackground();
  // An edit of the text ends the failure's mark.
  void textEdited(int position, int removed, int added);

  LineNumberArea* m_gutter;
  int m_linesComing = 0;  // the lines of a text being set, which the gutter is made wide for
  ProgramHighlighter* m_highlighter;
  ViewOptions m_view;
  int m_failureLine = 0;
  LineAnchors m_breakpoints;
  int m_pauseLine = 0;
  std::function<void()> m_breakpointsChanged;
  std::function<std::vector<int>(const std::vector<int>&)> m_textReplaced;
};

}  // namespace wendro
