// The status window STATUS.
#include "editor/StatusWindow.h"

#include <QPainter>
#include <algorithm>

#include "editor/EditorTexts.h"
#include "engine/Numbers.h"
#include "host/qt/QtText.h"
#include "host/qt/ScreenMeasures.h"

namespace wendro {
namespace {

// Design bounds in twips.
constexpr BoundsTwips kDesign{930, 4470, 2475, 5055};
// Paints that do not wait for a yield, at most this often.
constexpr qint64 kDirectPaintMilliseconds = 40;
// The text of a variable that changed since the previous pause.
const QColor kChangedColour(255, 214, 0);

}  // namespace

Text statusText(const RunState& state) {
  Text text;
  text.reserve(27 * 8);
  for (int slot = 1; slot <= kVariableCount; ++slot) {
    if (slot > 1) text += u'\r';
    text += static_cast<char16_t>(u'a' + slot - 1);
    text += u'=';
    text += state.Variables[slot];
  }
  text += u"\rline:";
  text += numberText(static_cast<long>(state.LineNo));
  return text;
}

StatusWindow::StatusWindow(QWidget* owner) : QWidget(owner, Qt::Tool) {
  setObjectName(QStringLiteral("STATUS"));
  setWindowTitle(toQString(editor_text::kStatusCaption));
  setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
  // At least as tall as its 27 lines in this platform's font, so that none is cut off.
  QRect bounds = pixelsFromTwips(kDesign);
  bounds.setHeight(std::max(bounds.height(), QFontMetrics(font()).lineSpacing() * 28));
  setGeometry(bounds);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  setAutoFillBackground(true);
  m_sincePaint.start();
}

void StatusWindow::ShowStatus(const RunState& state) {
  if (!isVisible()) show();
  m_content = statusText(state);
  m_marked.clear();
  if (m_sincePaint.elapsed() >= kDirectPaintMilliseconds) {
    repaint();
  } else {
    update();
  }
}

void StatusWindow::showPaused(const RunState& state, const Text& changed) {
  if (!isVisible()) show();
  m_content = statusText(state);
  m_marked = changed;
  repaint();
}

void StatusWindow::paintEvent(QPaintEvent*) {
  m_sincePaint.restart();
  QPainter painter(this);
  const QFontMetrics metrics(font());
  QFont bold = font();
  bold.setBold(true);
  int y = metrics.ascent();
  size_t start = 0;
  while (start <= m_content.size()) {
    size_t end = m_content.find(u'\r', start);
    if (end == Text::npos) end = m_content.size();
    // A changed variable's line: its letter is the first character of the line.
    const bool changed = end > start && m_marked.find(m_content[start]) != Text::npos &&
                         end - start >= 2 && m_content[start + 1] == u'=';
    painter.setFont(changed ? bold : font());
    painter.setPen(changed ? kChangedColour : palette().color(QPalette::WindowText));
    painter.drawText(0, y, toQString(TextView(m_content).substr(start, end - start)));
    y += metrics.lineSpacing();
    start = end + 1;
  }
}

}  // namespace wendro
