// The frame shared by the text and picture windows.
#include "host/qt/FloatingWindow.h"

#include "host/qt/Pixels.h"
#include "host/qt/WindowFront.h"

namespace wendro {
namespace {

constexpr double kFrameTwips = 100;

}  // namespace

FloatingWindow::FloatingWindow(const BoundsTwips& design)
    : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      m_margin(toPixel(kFrameTwips / twipsPerPixelX())) {
  setFrameStyle(QFrame::WinPanel | QFrame::Raised);
  setGeometry(pixelsFromTwips(design));
}

void FloatingWindow::showInFront() { wendro::showInFront(*this); }

}  // namespace wendro
