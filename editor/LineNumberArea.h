// The gutter beside EDIT with the line numbers and the breakpoints: a small widget that leaves
// its size, its painting and its clicks to the text box.
#pragma once

#include <QWidget>

namespace wendro {

class ProgramEdit;

class LineNumberArea : public QWidget {
 public:
  explicit LineNumberArea(ProgramEdit& edit);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  ProgramEdit& m_edit;
};

}  // namespace wendro
