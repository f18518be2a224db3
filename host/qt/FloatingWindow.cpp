// The frame shared by the text and picture windows.
#include "host/qt/FloatingWindow.h"

#include <QCloseEvent>

#include "host/qt/Pixels.h"
#include "host/qt/WindowFront.h"

namespace wendro {
namespace {

// Builds the frame from twips, where 100 twips at 15 to a pixel come to about 6.7 pixels, and
// passes a close on to the relay.
constexpr double kFrameTwips = 100;

}  // namespace

FloatingWindow::FloatingWindow(const BoundsTwips& design, const EventRelay& relay)
    : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      m_relay(relay),
      m_margin(toPixel(kFrameTwips / twipsPerPixelX())) {
  setFrameStyle(QFrame::WinPanel | QFrame::Raised);
  setGeometry(pixelsFromTwips(design));
}

// The qualified name is needed: inside the class, this member hides the free function.
void FloatingWindow::showInFront() { wendro::showInFront(*this); }

void FloatingWindow::closeEvent(QCloseEvent* event) {
  QFrame::closeEvent(event);
  m_relay.windowClosed();
}

}  // namespace wendro
