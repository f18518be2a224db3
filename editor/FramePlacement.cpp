// Where EDITFORM stands.
#include "editor/FramePlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "host/qt/ScreenMeasures.h"

namespace wendro {
namespace {

// Whether any part of [frame] is on a screen of this display.
bool onSomeScreen(const QRect& frame) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen->geometry().intersects(frame)) return true;
  }
  return false;
}

}  // namespace

void FramePlacement::place(const EditorSettings& saved) {
  EditorSettings& s = m_saved;
  s = saved;
  const double tx = twipsPerPixelX();
  const double ty = twipsPerPixelY();
  const QSize frame = m_window.frameGeometry().size() - m_window.geometry().size();
  auto pixels = [](double twips, double perPixel) { return qRound(twips / perPixel); };
  QRect bounds(pixels(s.FormXPos, tx), pixels(s.FormYPos, ty), pixels(s.FormXSize, tx),
               pixels(s.FormYSize, ty));
  // A position saved on a screen that this display does not have is replaced by the
  // default one on the primary screen.
  if (!onSomeScreen(bounds)) {
    const EditorSettings defaults;
    const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
    s.FormXPos = primary.x() * tx + defaults.FormXPos;
    s.FormYPos = primary.y() * ty + defaults.FormYPos;
    bounds.moveTo(pixels(s.FormXPos, tx), pixels(s.FormYPos, ty));
  }
  placeFrame(bounds, frame);
}

void FramePlacement::setState(int windowState) {
  m_placed = m_window.geometry();
  constexpr Qt::WindowState kStates[] = {Qt::WindowNoState, Qt::WindowMinimized,
                                         Qt::WindowMaximized};
  m_window.setWindowState(kStates[windowState]);
}

void FramePlacement::placeFrame(const QRect& outer, QSize frame) {
  m_window.move(outer.topLeft());
  m_window.resize((outer.size() - frame).expandedTo(QSize(1, 1)));
  m_placed = m_window.geometry();
  // A window manager tells the size of its frame only once the window is on the screen: a
  // window placed before that would have its title bar above the place asked for. The frame
  // is put right when its size is known.
  if (frame.isNull() && QGuiApplication::platformName() != QLatin1String("offscreen")) {
    m_wantedFrame = outer;
    m_frameChecks = kFrameChecks;
    QTimer::singleShot(kFrameCheckMilliseconds, &m_window, [this] { correctFrame(); });
  }
}

void FramePlacement::correctFrame() {
  if (m_window.isMinimized() || m_window.isMaximized() || !m_window.windowHandle()) return;
  const QMargins margins = m_window.windowHandle()->frameMargins();
  if (margins.isNull()) {
    if (--m_frameChecks > 0) {
      QTimer::singleShot(kFrameCheckMilliseconds, &m_window, [this] { correctFrame(); });
    }
    return;
  }
  // Moved or sized by the user meanwhile: left where the user put it.
  if (m_window.geometry() != m_placed) return;
  placeFrame(m_wantedFrame, m_window.frameGeometry().size() - m_window.geometry().size());
}

void FramePlacement::takePlace(EditorSettings& s) const {
  s.FormXPos = m_saved.FormXPos;
  s.FormYPos = m_saved.FormYPos;
  s.FormXSize = m_saved.FormXSize;
  s.FormYSize = m_saved.FormYSize;
  s.Windowstate = m_window.isMinimized() ? 1 : m_window.isMaximized() ? 2 : 0;
  if (s.Windowstate == 0 && m_window.geometry() == m_placed) return;
  const double tx = twipsPerPixelX();
  const double ty = twipsPerPixelY();
  const QRect outer = m_window.frameGeometry();
  s.FormXPos = outer.x() * tx;
  s.FormYPos = outer.y() * ty;
  if (s.Windowstate == 0) {
    s.FormXSize = outer.width() * tx;
    s.FormYSize = outer.height() * ty;
  } else if (s.Windowstate == 1) {
    const QSize frame = outer.size() - m_window.geometry().size();
    s.FormXSize = (m_window.normalGeometry().width() + frame.width()) * tx;
    s.FormYSize = (m_window.normalGeometry().height() + frame.height()) * ty;
  }
}

}  // namespace wendro
