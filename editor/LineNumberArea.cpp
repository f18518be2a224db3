// The gutter with the line numbers and the breakpoints.
#include "editor/LineNumberArea.h"

#include <QMouseEvent>

#include "editor/ProgramEdit.h"

namespace wendro {

LineNumberArea::LineNumberArea(ProgramEdit& edit) : QWidget(&edit), m_edit(edit) {
  setObjectName(QStringLiteral("LineNumbers"));
}

QSize LineNumberArea::sizeHint() const { return {m_edit.gutterWidth(), 0}; }

void LineNumberArea::paintEvent(QPaintEvent* event) { m_edit.paintGutter(*event); }

// A click beside a line sets or clears its breakpoint.
void LineNumberArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  m_edit.gutterPressed(qRound(event->position().y()));
  event->accept();
}

}  // namespace wendro
