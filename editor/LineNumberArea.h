// The gutter beside EDIT with the line numbers: a small widget that leaves its size and its
// painting to the text box.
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

 private:
  ProgramEdit& m_edit;
};

}  // namespace wendro
