// The gutter with the line numbers.
#include "editor/LineNumberArea.h"

#include "editor/ProgramEdit.h"

namespace wendro {

LineNumberArea::LineNumberArea(ProgramEdit& edit) : QWidget(&edit), m_edit(edit) {
  setObjectName(QStringLiteral("LineNumbers"));
}

QSize LineNumberArea::sizeHint() const { return {m_edit.gutterWidth(), 0}; }

void LineNumberArea::paintEvent(QPaintEvent* event) { m_edit.paintGutter(*event); }

}  // namespace wendro
