// The text window TandB: one text in its self-sizing label Textarea.
#include "host/qt/TextWindow.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace wendro {
namespace {

// Left, top, width and height; at 96 dots per inch, 15 twips to the pixel, the size is 268 by 73
// pixels.
constexpr BoundsTwips kDesignBounds = {1875, 1725, 4020, 1095};
constexpr double kLabelPoints = 13.5;

}  // namespace

TextLabel::TextLabel(QWidget* parent, const EventRelay& relay) : QLabel(parent), m_relay(relay) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(0);
  // Left at its default, a framed label adds an indent of its own, which setFittedText does not
  // count.
  setIndent(0);
  QFont font(QStringLiteral("System"));
  font.setPointSizeF(kLabelPoints);
  setFont(font);
}

// The frame is added on both sides: with a 1-pixel frame, a text of 100 by 16 gives a label of 102
// by 18.
void TextLabel::setFittedText(const QString& text) {
  setText(text);
  const QSize textSize = fontMetrics().size(0, text);
  const int border = 2 * frameWidth();
  resize(textSize + QSize(border, border));
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) m_relay.clicked(WindowId::TextWindow);
}

// A double click sets the window clicked, as a click does.
void TextLabel::mouseDoubleClickEvent(QMouseEvent*) { m_relay.clicked(WindowId::TextWindow); }

TextWindow::TextWindow(const EventRelay& relay)
    : FloatingWindow(kDesignBounds, relay), m_label(new TextLabel(this, relay)) {
  m_label->setGeometry(QRect(insideOrigin(), insideSize()));
}

void TextWindow::setLabelText(const QString& text) {
  // Must come before fitTo, which takes the label's new size.
  m_label->setFittedText(text);
  fitTo(m_label->size());
}

}  // namespace wendro
