// The text window TandB: one text in its self-sizing label Textarea.
#pragma once

#include <QLabel>

#include "host/qt/EventRelay.h"
#include "host/qt/FloatingWindow.h"

namespace wendro {

// The label: a single-line border, transparent, sized to its text; a click
// on it, not on the frame around it, is a click on the text window.
class TextLabel : public QLabel {
 public:
  TextLabel(QWidget* parent, const EventRelay& relay);
  // Shows [text] and fits the label to it.
  void setFittedText(const QString& text);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const EventRelay& m_relay;
};

class TextWindow : public FloatingWindow {
 public:
  explicit TextWindow(const EventRelay& relay);
  // The label shows [text]; the window then fits the label.
  void setLabelText(const QString& text);
  TextLabel& label() { return *m_label; }

 private:
  TextLabel* m_label;  // owned by the window
};

}  // namespace wendro
