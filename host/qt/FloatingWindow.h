// The frame shared by the text and picture windows: a fixed dialog frame
// without a title bar, not in the task bar.
#pragma once

#include <QFrame>

#include "host/qt/EventRelay.h"
#include "host/qt/ScreenMeasures.h"

namespace wendro {

class FloatingWindow : public QFrame {
 public:
  FloatingWindow(const BoundsTwips& design, const EventRelay& relay);

  // Where the inside begins, and the outer size for an inside of [inside]:
  // the frame adds 100 twips to each dimension.
  QPoint insideOrigin() const { return {m_margin / 2, m_margin / 2}; }
  QSize insideSize() const { return size() - QSize(m_margin, m_margin); }
  void fitTo(QSize inside) { resize(inside + QSize(m_margin, m_margin)); }

  void showInFront();

 protected:
  // Closed by the window manager: hidden, and the run asked to stop.
  void closeEvent(QCloseEvent* event) override;

 private:
  const EventRelay& m_relay;
  int m_margin;  // the frame's share of the outer width and height, in pixels
};

}  // namespace wendro
