// Where EDITFORM stands.
#include "editor/FramePlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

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

// What the frame adds around the inside of [window], as the window system tells it now;
// nothing before the window manager has framed the window.
QMargins frameOf(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

}  // namespace

void FramePlacement::place(const EditorSettings& saved) {
  EditorSettings& s = m_saved;
  s = saved;
  const double tx = twipsPerPixelX();
  const double ty = twipsPerPixelY();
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
  m_wantedFrame = bounds;
  const QMargins frame = frameOf(m_window);
  putFrame(frame);
  // A window manager tells the size of its frame only some time after the window was shown:
  // a window placed before that would have its inside, not its frame, at the place, and its
  // title bar above it. Until then it stands there for the moment, and the frame is put
  // right once its size is known, whenever that is.
  m_framePending = frame.isNull() && QGuiApplication::platformName() != QLatin1String("offscreen");
  if (!m_framePending) return;
  m_frameChecks = kFrameChecks;
  QTimer::singleShot(kFrameCheckMilliseconds, &m_window, [this] { checkFrame(); });
}

void FramePlacement::putFrame(const QMargins& frame) {
  m_frame = frame;
  QRect inside = m_wantedFrame.marginsRemoved(frame);
  inside.setSize(inside.size().expandedTo(QSize(1, 1)));
  m_window.setGeometry(inside);
  m_placed = m_window.geometry();
}

void FramePlacement::checkFrame() {
  const QMargins frame = frameOf(m_window);
  if (frame.isNull() && --m_frameChecks > 0) {
    QTimer::singleShot(kFrameCheckMilliseconds, &m_window, [this] { checkFrame(); });
    return;
  }
  m_framePending = false;
  if (!frame.isNull()) putFrame(frame);
  applyState();
}

void FramePlacement::setState(int windowState) {
  constexpr Qt::WindowState kStates[] = {Qt::WindowNoState, Qt::WindowMinimized,
                                         Qt::WindowMaximized};
  m_pendingState = kStates[windowState];
  if (!m_framePending) applyState();
}

void FramePlacement::applyState() {
  if (!m_pendingState) return;
  m_window.setWindowState(*std::exchange(m_pendingState, std::nullopt));
}

void FramePlacement::takePlace(EditorSettings& s) const {
  s.FormXPos = m_saved.FormXPos;
  s.FormYPos = m_saved.FormYPos;
  s.FormXSize = m_saved.FormXSize;
  s.FormYSize = m_saved.FormYSize;
  s.Windowstate = m_window.isMinimized() ? 1 : m_window.isMaximized() ? 2 : 0;
  // A maximised frame has other borders than a normal one: the normal frame is the inside
  // it goes back to with the normal borders.
  const bool normal = s.Windowstate == 0;
  const QRect inside = normal ? m_window.geometry() : m_window.normalGeometry();
  if (inside == m_placed) return;
  const QRect outer = inside.marginsAdded(normal ? frameOf(m_window) : m_frame);
  const double tx = twipsPerPixelX();
  const double ty = twipsPerPixelY();
  s.FormXPos = outer.x() * tx;
  s.FormYPos = outer.y() * ty;
  s.FormXSize = outer.width() * tx;
  s.FormYSize = outer.height() * ty;
}

}  // namespace wendro
