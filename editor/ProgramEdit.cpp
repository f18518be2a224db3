// EDIT, the program text box.
#include "editor/ProgramEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>
#include <algorithm>

#include "editor/EditorTexts.h"
#include "editor/LineNumberArea.h"
#include "editor/ProgramHighlighter.h"
#include "engine/Preprocessor.h"
#include "host/qt/QtFileDialogs.h"
#include "host/qt/QtText.h"

namespace wendro {
namespace {

// The lines of [program] as the box will hold them: CR LF, a lone CR and a lone LF each end one.
int lineCount(TextView program) {
  int lines = 1;
  for (size_t at = 0; at < program.size(); ++at) {
    if (program[at] == u'\n' ||
        (program[at] == u'\r' && (at + 1 >= program.size() || program[at + 1] != u'\n'))) {
      ++lines;
    }
  }
  return lines;
}

// Whether [colour] is a dark background, for which the light colour scheme is used.
bool isDark(const QColor& colour) { return colour.lightness() < 128; }

// The backgrounds of the current line and of a failure's line on a light and a dark text box.
QColor currentLineColour(bool dark) { return dark ? QColor(48, 48, 72) : QColor(255, 250, 214); }
QColor failureLineColour(bool dark) { return dark ? QColor(128, 24, 24) : QColor(255, 190, 190); }
QColor pauseLineColour(bool dark) { return dark ? QColor(36, 92, 36) : QColor(200, 240, 190); }
// The breakpoint's mark and the pause's arrow in the gutter.
const QColor kBreakpointColour(214, 38, 38);
const QColor kPauseArrowColour(240, 170, 0);

// A mark's explanation as its tip shows it: a sentence a line.
QString tipText(QString note) {
  const QString stop = toQString(editor_text::kSentenceBreak);
  return note.replace(stop, stop + QLatin1Char('\n'));
}

// Blank space on each side of the line numbers, in pixels.
constexpr int kGutterMargin = 4;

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

ProgramEdit::ProgramEdit(QWidget* parent)
    : QPlainTextEdit(parent),
      m_gutter(new LineNumberArea(*this)),
      m_highlighter(new ProgramHighlighter(document())),
      m_breakpoints(*document()) {
  setObjectName(QStringLiteral("EDIT"));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(this, &QPlainTextEdit::blockCountChanged, this, &ProgramEdit::updateGutterWidth);
  connect(this, &QPlainTextEdit::updateRequest, this, &ProgramEdit::updateGutter);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &ProgramEdit::updateLineSelections);
  connect(document(), &QTextDocument::contentsChange, this, &ProgramEdit::textEdited);
  followBackground();
  updateGutterWidth();
  updateLineSelections();
}

ProgramEdit::~ProgramEdit() = default;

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
  // A text longer than a run accepts is shown without colours and marks: they would cost time
  // and memory for each of its lines, and it cannot run as it stands.
  const bool plain = program.size() > kMaximumProgramLength;
  if (plain != (m_highlighter->document() == nullptr)) {
    m_highlighter->setDocument(plain ? nullptr : document());
  }
  // The gutter takes its width for the new text first, and keeps it while the text goes in: a
  // change of width once lines are in lays out all of them at once.
  m_linesComing = lineCount(program);
  // The breakpoints of the text replaced go, and those of the new one come.
  const std::vector<int> replaced = m_breakpoints.lines();
  m_breakpoints.clear();
  m_pauseLine = 0;
  updateGutterWidth();
  // One copy of the text, its line ends made the box's as it is made.
  QString shown;
  shown.reserve(static_cast<qsizetype>(program.size()));
  for (size_t at = 0; at < program.size(); ++at) {
    const char16_t unit = program[at];
    if (unit != u'\r') {
      shown.append(QChar(unit));
      continue;
    }
    shown.append(QLatin1Char('\n'));
    if (at + 1 < program.size() && program[at + 1] == u'\n') ++at;
  }
  setPlainText(shown);
  m_linesComing = 0;
  m_failureLine = 0;
  if (m_textReplaced) m_breakpoints.setLines(m_textReplaced(replaced));
  updateGutterWidth();
  updateLineSelections();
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

void ProgramEdit::setViewOptions(const ViewOptions& options) {
  m_view = options;
  updateGutterWidth();
  m_highlighter->setShown(options.colours, options.marks);
}

void ProgramEdit::goToLine(int line) {
  const QTextBlock block = document()->findBlockByNumber(line - 1);
  if (!block.isValid()) return;
  setTextCursor(QTextCursor(block));
  centerCursor();
}

void ProgramEdit::showFailureLine(int line) {
  if (!document()->findBlockByNumber(line - 1).isValid()) return;
  goToLine(line);
  m_failureLine = line;
  updateLineSelections();
}

bool ProgramEdit::toggleBreakpoint(int line) {
  if (!document()->findBlockByNumber(line - 1).isValid()) return false;
  m_breakpoints.toggle(line);
  // Without line numbers the gutter is there only while it holds a breakpoint.
  updateGutterWidth();
  m_gutter->update();
  if (m_breakpointsChanged) m_breakpointsChanged();
  return true;
}

void ProgramEdit::gutterPressed(int y) {
  const QTextBlock block = cursorForPosition(QPoint(0, y)).block();
  // Below the last line the click names none.
  const QRectF last = blockBoundingGeometry(document()->lastBlock()).translated(contentOffset());
  if (!block.isValid() || y > last.bottom()) return;
  toggleBreakpoint(block.blockNumber() + 1);
}

void ProgramEdit::showPauseLine(int line) {
  if (line > 0 && !document()->findBlockByNumber(line - 1).isValid()) line = 0;
  m_pauseLine = line;
  if (line > 0) goToLine(line);
  updateGutterWidth();
  updateLineSelections();
  m_gutter->update();
}

void ProgramEdit::textEdited(int, int removed, int added) {
  // The highlighter's formats reach the document as a change of nothing.
  if ((removed == 0 && added == 0) || m_failureLine == 0) return;
  m_failureLine = 0;
  updateLineSelections();
}

void ProgramEdit::updateLineSelections() {
  const bool dark = isDark(palette().color(QPalette::Base));
  QList<QTextEdit::ExtraSelection> selections;
  auto wholeLine = [&](const QTextCursor& at, const QColor& colour) {
    QTextEdit::ExtraSelection selection;
    selection.format.setBackground(colour);
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selection.cursor = at;
    selection.cursor.clearSelection();
    selections.append(selection);
  };
  wholeLine(textCursor(), currentLineColour(dark));
  if (m_pauseLine > 0) {
    const QTextBlock block = document()->findBlockByNumber(m_pauseLine - 1);
    if (block.isValid()) wholeLine(QTextCursor(block), pauseLineColour(dark));
  }
  // The failure's line stands over the current line, which is where it puts the cursor.
  if (m_failureLine > 0) {
    const QTextBlock block = document()->findBlockByNumber(m_failureLine - 1);
    if (block.isValid()) wholeLine(QTextCursor(block), failureLineColour(dark));
  }
  setExtraSelections(selections);
}

void ProgramEdit::followBackground() {
  m_highlighter->setDark(isDark(palette().color(QPalette::Base)));
  updateLineSelections();
}

QString ProgramEdit::markAt(QPoint point) const {
  if (!m_view.marks) return {};
  const QTextCursor at = cursorForPosition(point);
  const QTextBlock block = at.block();
  for (const LineMark& mark : ProgramHighlighter::marksOf(block)) {
    QTextCursor start(block);
    start.setPosition(block.position() + mark.start);
    QTextCursor end(block);
    end.setPosition(block.position() + mark.start + mark.length);
    const QRect from = cursorRect(start);
    const QRect to = cursorRect(end);
    if (point.y() >= from.top() && point.y() <= from.bottom() && point.x() >= from.left() &&
        point.x() <= to.right()) {
      return mark.note;
    }
  }
  return {};
}

int ProgramEdit::gutterWidth() const { return gutterWidthFor(qMax(blockCount(), m_linesComing)); }

int ProgramEdit::markColumnWidth() const { return fontMetrics().height() + kGutterMargin; }

int ProgramEdit::gutterWidthFor(int lines) const {
  if (!m_view.lineNumbers) {
    return m_breakpoints.empty() && m_pauseLine == 0 ? 0 : markColumnWidth();
  }
  int digits = 1;
  for (int count = qMax(1, lines); count >= 10; count /= 10) ++digits;
  // Room for at least three digits, so that the text does not move for the first hundred lines.
  digits = qMax(digits, 3);
  return markColumnWidth() + kGutterMargin +
         fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void ProgramEdit::updateGutterWidth() { placeGutter(gutterWidth()); }

// A viewport that changes its width lays out every line of the text again, so the margin is set
// only when it changes.
void ProgramEdit::placeGutter(int width) {
  m_gutter->setVisible(width > 0);
  if (viewportMargins().left() != width) setViewportMargins(width, 0, 0, 0);
  const QRect inside = contentsRect();
  m_gutter->setGeometry(QRect(inside.left(), inside.top(), width, inside.height()));
}

void ProgramEdit::updateGutter(const QRect& rect, int dy) {
  if (dy != 0) {
    m_gutter->scroll(0, dy);
  } else {
    m_gutter->update(0, rect.y(), m_gutter->width(), rect.height());
  }
  if (rect.contains(viewport()->rect())) updateGutterWidth();
}

void ProgramEdit::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  updateGutterWidth();
}

void ProgramEdit::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    m_gutter->setFont(font());
    updateGutterWidth();
  } else if (event->type() == QEvent::PaletteChange) {
    followBackground();
  }
}

void ProgramEdit::paintGutter(const QPaintEvent& event) {
  QPainter painter(m_gutter);
  const QPalette& colours = palette();
  const bool dark = isDark(colours.color(QPalette::Base));
  painter.fillRect(event.rect(), dark ? QColor(40, 40, 40) : QColor(236, 236, 236));
  painter.setFont(font());
  const int current = textCursor().blockNumber();
  QTextBlock block = firstVisibleBlock();
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  const int marks = markColumnWidth();
  const int width = m_gutter->width() - kGutterMargin - marks;
  const int height = fontMetrics().height();
  const std::vector<int> breakpoints = m_breakpoints.lines();
  painter.setRenderHint(QPainter::Antialiasing);
  while (block.isValid() && top <= event.rect().bottom()) {
    const int bottom = top + qRound(blockBoundingRect(block).height());
    if (block.isVisible() && bottom >= event.rect().top()) {
      const int number = block.blockNumber();
      // The breakpoint's round mark, and over it the arrow of the line a run is paused at.
      const QRectF mark(kGutterMargin / 2.0 + height * 0.15, top + height * 0.15, height * 0.7,
                        height * 0.7);
      const bool marked = std::binary_search(breakpoints.begin(), breakpoints.end(), number + 1);
      if (marked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBreakpointColour);
        painter.drawEllipse(mark);
      }
      if (number + 1 == m_pauseLine) {
        // Inside the breakpoint's mark when the line has one, so that both are seen.
        const qreal inset = marked ? mark.width() * 0.22 : 0;
        const QRectF tip = mark.adjusted(inset * 1.3, inset, -inset * 0.7, -inset);
        const QPointF arrow[] = {tip.topLeft(), {tip.right(), tip.center().y()}, tip.bottomLeft()};
        painter.setPen(QPen(QColor(90, 60, 0), 1));
        painter.setBrush(kPauseArrowColour);
        painter.drawPolygon(arrow, 3);
      }
      if (m_view.lineNumbers) {
        const bool failed = number + 1 == m_failureLine;
        painter.setPen(failed ? QColor(Qt::red)
                       : number == current
                           ? colours.color(QPalette::Text)
                           : (dark ? QColor(140, 140, 140) : QColor(128, 128, 128)));
        painter.drawText(marks, top, width, height, Qt::AlignRight, QString::number(number + 1));
      }
    }
    block = block.next();
    top = bottom;
  }
}

void ProgramEdit::keyPressEvent(QKeyEvent* event) {
  // Redo also on Ctrl+Y, as on the system's own text boxes, beside the platform's key.
  if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_Y) {
    redo();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

// A mark's explanation shows where the pointer rests on it.
bool ProgramEdit::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QPlainTextEdit::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QString note = markAt(help->pos());
  if (note.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), tipText(note), viewport());
  }
  return true;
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
