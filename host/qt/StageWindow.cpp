// The stage: the frameless full-screen window that programs draw on.
#include "host/qt/StageWindow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "host/qt/Pixels.h"
#include "host/qt/ScreenMeasures.h"
#include "host/qt/WindowFront.h"

namespace wendro {
namespace {

// Normal-state bounds of a new stage: left, top, width, height.
constexpr BoundsTwips kNormalBoundsTwips = {1830, 3795, 1560, 510};
// The largest picture kept for the stage, per side, unless the screen is
// larger: a stage sized beyond it is drawn on only where the picture reaches.
constexpr int kCanvasLimit = 4096;
// The font sizes a font can take, in points.
constexpr double kLargestFontSize = 2160;
// The shortest time between two repaints of what was drawn, in milliseconds.
constexpr int kFrameMilliseconds = 16;

// The rectangle with opposite corners [a] and [b], both inside it.
QRect spanning(QPoint a, QPoint b) {
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// The pixels that a one-pixel outline through [a] and [b] may touch.
QRect outlineArea(QPoint a, QPoint b) { return spanning(a, b).adjusted(-1, -1, 1, 1); }

}  // namespace

StageWindow::StageWindow(const EventRelay& relay)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_relay(relay) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
  m_normalBounds = pixelsFromTwips(kNormalBoundsTwips);
  m_textColour = palette().color(QPalette::WindowText);
  m_font.setStyleStrategy(QFont::NoAntialias);
  m_repaintTimer.setSingleShot(true);
  connect(&m_repaintTimer, &QTimer::timeout, this, &StageWindow::repaintPending);
  ensureCanvas(screenGeometry().size());
  applyState();
}

void StageWindow::setState(WindowState state) {
  m_state = state;
  applyState();
}

void StageWindow::applyState() {
  switch (m_state) {
    case WindowState::Maximised:
      if (isMinimized()) setWindowState(Qt::WindowNoState);
      setGeometry(screenGeometry());
      break;
    case WindowState::Normal:
      if (isMinimized()) setWindowState(Qt::WindowNoState);
      setGeometry(m_normalBounds);
      break;
    case WindowState::Minimised:
      if (isVisible()) showMinimized();
      break;
  }
}

void StageWindow::moveNormalBounds(QPoint topLeft) {
  m_normalBounds.moveTopLeft(topLeft);
  if (m_state == WindowState::Normal) applyState();
}

void StageWindow::setNormalWidth(int width) {
  m_normalBounds.setWidth(width);
  if (m_state == WindowState::Normal) applyState();
}

void StageWindow::setNormalHeight(int height) {
  m_normalBounds.setHeight(height);
  if (m_state == WindowState::Normal) applyState();
}

void StageWindow::showInFront() {
  applyState();
  if (m_state == WindowState::Minimised) {
    showMinimized();
    return;
  }
  wendro::showInFront(*this);
}

void StageWindow::hideStage() {
  hide();
  m_pendingRepaint = QRegion();
  // What only the screen held is gone; the next showing repaints from the
  // persistent picture.
  m_screenHeld = false;
  m_screen = QImage();
}

template <typename Area, typename Paint>
void StageWindow::draw(Area&& area, Paint&& paint) {
  QImage* target = &m_persistent;
  if (!m_persistentDrawing) {
    if (!isVisible()) return;
    if (!m_screenHeld) {
      m_screen = m_persistent;
      m_screenHeld = true;
    }
    target = &m_screen;
  }
  {
    QPainter painter(target);
    painter.setRenderHint(QPainter::Antialiasing, false);
    paint(painter);
  }
  if (isVisible()) repaintSoon(QRegion(area()).intersected(rect()));
}

void StageWindow::repaintSoon(const QRegion& area) {
  m_pendingRepaint += area;
  if (!m_sinceRepaint.isValid() || m_sinceRepaint.elapsed() >= kFrameMilliseconds) {
    repaintPending();
  } else if (!m_repaintTimer.isActive()) {
    m_repaintTimer.start(kFrameMilliseconds - static_cast<int>(m_sinceRepaint.elapsed()));
  }
}

void StageWindow::repaintPending() {
  m_repaintTimer.stop();
  if (!m_pendingRepaint.isEmpty()) update(m_pendingRepaint);
  m_pendingRepaint = QRegion();
  m_sinceRepaint.restart();
}

void StageWindow::paintPending() {
  if (!isVisible()) return;
  repaintPending();
  // Handles the repaints asked for, and hands the picture to the window
  // system; the user's clicks and keys stay queued for the run's next yield.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void StageWindow::drawLine(PointF from, PointF to, QColor colour) {
  const QPoint a = toPixelPoint(from);
  const QPoint b = toPixelPoint(to);
  draw([&] { return outlineArea(a, b); },
       [&](QPainter& painter) {
         painter.setPen(QPen(colour, 1));
         painter.drawLine(a, b);
       });
  m_position = to;
}

void StageWindow::drawBox(PointF corner, PointF opposite, QColor colour) {
  const QPoint a = toPixelPoint(corner);
  const QPoint b = toPixelPoint(opposite);
  // The four sides, so that a large box does not repaint its inside.
  const auto sides = [&] {
    const QPoint c(b.x(), a.y());
    const QPoint d(a.x(), b.y());
    return QRegion(outlineArea(a, c)) + outlineArea(c, b) + outlineArea(b, d) + outlineArea(d, a);
  };
  draw(sides, [&](QPainter& painter) {
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    const QRect box = spanning(a, b);
    // The outline runs through both corners.
    painter.drawRect(box.x(), box.y(), box.width() - 1, box.height() - 1);
  });
  m_position = opposite;
}

void StageWindow::drawCircle(PointF centre, double radius, QColor colour) {
  const QPoint c = toPixelPoint(centre);
  const int r = std::abs(toPixel(radius));
  draw([&] { return outlineArea(c - QPoint(r, r), c + QPoint(r, r)); },
       [&](QPainter& painter) {
         painter.setPen(QPen(colour, 1));
         painter.setBrush(Qt::NoBrush);
         painter.drawEllipse(c, r, r);
       });
  m_position = centre;
}

void StageWindow::pointInBackColour(PointF point) {
  const QPoint p = toPixelPoint(point);
  draw([&] { return QRect(p, QSize(1, 1)); },
       [&](QPainter& painter) {
         painter.setPen(QPen(m_backColour, 1));
         painter.drawPoint(p);
       });
  m_position = point;
}

void StageWindow::printText(const QString& text) {
  const QFontMetrics metrics(m_font, &m_persistent);
  const QPoint topLeft = toPixelPoint(m_position);
  const QPoint baseline = topLeft + QPoint(0, metrics.ascent());
  if (!text.isEmpty()) {
    const QRect area = metrics.boundingRect(text).translated(baseline).united(
        QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())));
    draw([&] { return area.adjusted(-1, -1, 1, 1); },
         [&](QPainter& painter) {
           painter.setPen(m_textColour);
           painter.setFont(m_font);
           painter.drawText(baseline, text);
         });
  }
  m_position = PointF{0, m_position.y + metrics.lineSpacing()};
}

void StageWindow::paintPicture(const QImage& picture, PointF topLeft) {
  const QPoint p = toPixelPoint(topLeft);
  draw([&] { return QRect(p, picture.size()); },
       [&](QPainter& painter) { painter.drawImage(p, picture); });
}

void StageWindow::setBackColour(QColor colour) {
  m_backColour = colour;
  m_persistent.fill(colour);
  m_screen = QImage();
  m_screenHeld = false;
  update();
}

void StageWindow::setFontName(const QString& name) { m_font.setFamily(name); }

void StageWindow::setFontSize(double points) {
  if (!(points > 0 && points <= kLargestFontSize)) throw Failure{failure::kInvalidProperty};
  m_font.setPointSizeF(points);
}

void StageWindow::setPersistentDrawing(bool on) {
  if (on && m_screenHeld) {
    m_persistent = m_screen;
    m_screen = QImage();
    m_screenHeld = false;
  }
  m_persistentDrawing = on;
}

QSize StageWindow::insideSize() const {
  if (isVisible()) return size();
  return m_state == WindowState::Normal ? m_normalBounds.size() : screenGeometry().size();
}

QImage StageWindow::picture() const {
  const QRect inside(QPoint(0, 0), insideSize());
  QImage result(inside.size(), QImage::Format_RGB32);
  result.fill(m_backColour);
  QPainter painter(&result);
  painter.drawImage(QPoint(0, 0), shownPicture(), inside.intersected(shownPicture().rect()));
  return result;
}

void StageWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QImage& shown = shownPicture();
  const QRect area = event->rect();
  const QRect covered = area.intersected(shown.rect());
  painter.drawImage(covered.topLeft(), shown, covered);
  // Beyond the kept picture the stage shows its background.
  const QRegion rest = QRegion(area).subtracted(covered);
  for (const QRect& part : rest) painter.fillRect(part, m_backColour);
}

void StageWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ensureCanvas(size());
}

void StageWindow::ensureCanvas(QSize size) {
  const QSize limit = screenGeometry().size().expandedTo(QSize(kCanvasLimit, kCanvasLimit));
  const QSize wanted = size.expandedTo(m_persistent.size()).boundedTo(limit);
  if (wanted == m_persistent.size()) return;
  const auto grown = [&](const QImage& old) {
    QImage image(wanted, QImage::Format_RGB32);
    image.fill(m_backColour);
    if (!old.isNull()) QPainter(&image).drawImage(QPoint(0, 0), old);
    return image;
  };
  m_persistent = grown(m_persistent);
  if (m_screenHeld) m_screen = grown(m_screen);
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) m_relay.clicked(WindowId::Stage);
}

// A double click sets the window clicked, as a click does.
void StageWindow::mouseDoubleClickEvent(QMouseEvent*) { m_relay.clicked(WindowId::Stage); }

void StageWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    m_relay.escapePressed();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace wendro
