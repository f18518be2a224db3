// The stage: the frameless full-screen window that programs draw on.
#include "host/qt/StageWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "core/Failure.h"
#include "host/qt/PixelLine.h"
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
  // The two-point rectangle counts both corners: (5, 2) and (1, 7) give columns 1 to 5 and rows 2
  // to 7, so width 5 and height 6.
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// The pixels that a one-pixel outline through [a] and [b] may touch.
QRect outlineArea(QPoint a, QPoint b) { return spanning(a, b).adjusted(-1, -1, 1, 1); }

}  // namespace

StageWindow::StageWindow(const EventRelay& relay, EventPacing& pacing)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_relay(relay), m_pacing(pacing) {
  // Qt erases nothing before a repaint, so paintEvent has to fill every pixel it is asked for,
  // including those beyond the kept picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
  m_normalBounds = pixelsFromTwips(kNormalBoundsTwips);
  m_textColour = palette().color(QPalette::WindowText);
  m_font.setStyleStrategy(QFont::NoAntialias);
  m_repaintTimer.setSingleShot(true);
  connect(&m_repaintTimer, &QTimer::timeout, this, &StageWindow::repaintPending);
  // Made before the first showing, since persistent drawing on a hidden stage already needs a
  // picture to paint on.
  ensureCanvas(screenGeometry().size());
  applyState();
}

void StageWindow::setState(WindowState state) {
  m_state = state;
  applyState();
}

// Carries m_state over to the window without showing a hidden one. A minimised window is restored
// before it gets its new geometry.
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
      // showMinimized would also show a hidden stage, so that case is left to showInFront.
      if (isVisible()) showMinimized();
      break;
  }
}

// The bounds are remembered in every state but move the window only in the normal one; otherwise
// they take effect when the state next becomes normal.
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
  // Qualified, because the member of the same name hides the free function.
  wendro::showInFront(*this);
}

void StageWindow::hideStage() {
  hide();
  // The painter may be open on m_screen, which is dropped below. A repaint timer still running
  // does no harm: repaintPending then finds an empty rectangle.
  closePainter();
  m_pendingRepaint = QRect();
  // What only the screen held is gone; the next showing repaints from the
  // persistent picture.
  m_screenHeld = false;
  m_screen = QImage();
}

// With persistent drawing on, m_screenHeld is false, so what is drawn is also what is shown. With
// it off, the first drawing on a shown stage starts m_screen as a copy of the persistent picture,
// and later ones add to that copy.
QImage* StageWindow::drawingTarget() {
  if (m_persistentDrawing) return &m_persistent;
  if (!isVisible()) return nullptr;
  if (!m_screenHeld) {
    // The copy must not share pixels with a picture that a painter writes to.
    closePainter();
    m_screen = m_persistent;
    m_screenHeld = true;
  }
  return &m_screen;
}

template <typename Area, typename Paint>
void StageWindow::draw(Area&& area, Paint&& paint) {
  QImage* target = drawingTarget();
  if (!target) return;
  paint(*target);
  // Clipped to the window: drawing wholly outside it adds nothing to the pending rectangle, though
  // the picture may have taken it.
  if (isVisible()) repaintSoon(area().intersected(rect()));
}

// Reuses the open painter while the target stays the same. Pen, brush and font carry over from the
// previous statement, so each caller sets those it depends on.
QPainter& StageWindow::painterOn(QImage& target) {
  if (m_painter.isActive() && m_painter.device() == &target) return m_painter;
  closePainter();
  m_painter.begin(&target);
  m_painter.setRenderHint(QPainter::Antialiasing, false);
  return m_painter;
}

void StageWindow::closePainter() const {
  if (m_painter.isActive()) m_painter.end();
}

// If the last repaint was 5 ms ago, the timer is set for the remaining 11 ms; statements drawn
// until then only enlarge the rectangle. Before the first repaint the clock is invalid and the
// request goes out at once.
void StageWindow::repaintSoon(const QRect& area) {
  m_pendingRepaint |= area;
  if (!m_sinceRepaint.isValid() || m_sinceRepaint.elapsed() >= kFrameMilliseconds) {
    repaintPending();
  } else if (!m_repaintTimer.isActive()) {
    m_repaintTimer.start(kFrameMilliseconds - static_cast<int>(m_sinceRepaint.elapsed()));
  }
}

void StageWindow::repaintWhenDue() {
  if (m_repaintTimer.isActive() && m_sinceRepaint.elapsed() >= kFrameMilliseconds) {
    repaintPending();
  }
}

void StageWindow::repaintPending() {
  m_repaintTimer.stop();
  if (!m_pendingRepaint.isEmpty()) {
    // Only queues a paint event; the pixels are copied later, in paintEvent.
    update(m_pendingRepaint);
    m_pacing.dueNow();
  }
  m_pendingRepaint = QRect();
  m_sinceRepaint.restart();
}

void StageWindow::repaintAll() {
  update();
  m_pacing.dueNow();
}

void StageWindow::repaintNow() {
  if (isVisible()) repaintPending();
}

void StageWindow::drawLine(PointF from, PointF to, QColor colour) {
  const QPoint a = toPixelPoint(from);
  const QPoint b = toPixelPoint(to);
  draw([&] { return outlineArea(a, b); },
       [&](QImage& target) { drawPixelLine(target, a, b, colour.rgb()); });
  // Moves even when the drawing was lost on a hidden stage, and keeps the unrounded point, from
  // which the next text starts.
  m_position = to;
}

void StageWindow::drawBox(PointF corner, PointF opposite, QColor colour) {
  const QPoint a = toPixelPoint(corner);
  const QPoint b = toPixelPoint(opposite);
  draw([&] { return outlineArea(a, b); },
       [&](QImage& target) {
         QPainter& painter = painterOn(target);
         painter.setPen(QPen(colour, 1));
         painter.setBrush(Qt::NoBrush);
         // drawRect covers one pixel more than the width it is given. Corners at x 2 and 6 span 5
         // columns, so width 4 is passed and columns 2 to 6 are touched.
         const QRect box = spanning(a, b);
         // The outline runs through both corners.
         painter.drawRect(box.x(), box.y(), box.width() - 1, box.height() - 1);
       });
  m_position = opposite;
}

void StageWindow::drawCircle(PointF centre, double radius, QColor colour) {
  const QPoint c = toPixelPoint(centre);
  // A negative radius draws the same circle as its positive counterpart: -3 becomes 3.
  const int r = std::abs(toPixel(radius));
  draw([&] { return outlineArea(c - QPoint(r, r), c + QPoint(r, r)); },
       [&](QImage& target) {
         QPainter& painter = painterOn(target);
         painter.setPen(QPen(colour, 1));
         painter.setBrush(Qt::NoBrush);
         painter.drawEllipse(c, r, r);
       });
  m_position = centre;
}

void StageWindow::pointInBackColour(PointF point) {
  const QPoint p = toPixelPoint(point);
  draw([&] { return QRect(p, QSize(1, 1)); },
       [&](QImage& target) {
         QPainter& painter = painterOn(target);
         painter.setPen(QPen(m_backColour, 1));
         painter.drawPoint(p);
       });
  m_position = point;
}

// The position is the text's top left, while drawText wants the baseline. From y 100 with ascent
// 12 and line spacing 16, the baseline is 112 and the next text starts at x 0, y 116. An empty
// text draws nothing but still advances the line.
void StageWindow::printText(const QString& text) {
  const QFontMetrics metrics(m_font, &m_persistent);
  const QPoint topLeft = toPixelPoint(m_position);
  const QPoint baseline = topLeft + QPoint(0, metrics.ascent());
  if (!text.isEmpty()) {
    // Glyphs can reach outside their advance width, so the ink's bounds and the line's box are
    // united to get the whole area touched.
    const QRect area = metrics.boundingRect(text).translated(baseline).united(
        QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())));
    draw([&] { return area.adjusted(-1, -1, 1, 1); },
         [&](QImage& target) {
           QPainter& painter = painterOn(target);
           painter.setPen(m_textColour);
           painter.setFont(m_font);
           painter.drawText(baseline, text);
         });
  }
  m_position = PointF{0, m_position.y + metrics.lineSpacing()};
}

// Unlike the other drawing methods, leaves the current position where it was.
void StageWindow::paintPicture(const QImage& picture, PointF topLeft) {
  const QPoint p = toPixelPoint(topLeft);
  draw([&] { return QRect(p, picture.size()); },
       [&](QImage& target) { painterOn(target).drawImage(p, picture); });
}

// Wipes everything drawn, in both pictures. The painter is closed first because both are changed
// under it.
void StageWindow::setBackColour(QColor colour) {
  closePainter();
  m_backColour = colour;
  m_persistent.fill(colour);
  m_screen = QImage();
  m_screenHeld = false;
  repaintAll();
}

void StageWindow::setFontName(const QString& name) { m_font.setFamily(name); }

void StageWindow::setFontSize(double points) {
  // Written as a negated range so that NaN is refused too; 0 is refused and 2160 accepted.
  if (!(points > 0 && points <= kLargestFontSize)) throw Failure{failure::kInvalidProperty};
  m_font.setPointSizeF(points);
}

// Switching on makes the screen picture the persistent one. Switching off copies nothing yet;
// drawingTarget does so at the next drawing on a shown stage.
void StageWindow::setPersistentDrawing(bool on) {
  if (on && m_screenHeld) {
    closePainter();
    m_persistent = m_screen;
    m_screen = QImage();
    m_screenHeld = false;
  }
  m_persistentDrawing = on;
}

QSize StageWindow::insideSize() const {
  if (isVisible()) return size();
  // A hidden stage is measured by its state, not by the widget's size; a minimised one counts as
  // full screen.
  return m_state == WindowState::Normal ? m_normalBounds.size() : screenGeometry().size();
}

QImage StageWindow::picture() const {
  closePainter();
  const QRect inside(QPoint(0, 0), insideSize());
  QImage result(inside.size(), QImage::Format_RGB32);
  result.fill(m_backColour);
  QPainter painter(&result);
  painter.drawImage(QPoint(0, 0), shownPicture(), inside.intersected(shownPicture().rect()));
  return result;
}

void StageWindow::paintEvent(QPaintEvent* event) {
  closePainter();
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

// Pictures grow with the window but do not shrink with it, so drawings outside a smaller window
// survive. With a 1920 by 1080 screen and picture, a resize to 5000 by 600 asks for 5000 by 1080
// and gets 4096 by 1080.
void StageWindow::ensureCanvas(QSize size) {
  const QSize limit = screenGeometry().size().expandedTo(QSize(kCanvasLimit, kCanvasLimit));
  const QSize wanted = size.expandedTo(m_persistent.size()).boundedTo(limit);
  if (wanted == m_persistent.size()) return;
  closePainter();
  const auto grown = [&](const QImage& old) {
    QImage image(wanted, QImage::Format_RGB32);
    image.fill(m_backColour);
    // The temporary painter ends with this statement, before the image is returned. On the first
    // call there is no old picture and only the background is filled.
    if (!old.isNull()) QPainter(&image).drawImage(QPoint(0, 0), old);
    return image;
  };
  m_persistent = grown(m_persistent);
  if (m_screenHeld) m_screen = grown(m_screen);
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event) {
  // A press dragged off the stage before its release is no click.
  if (rect().contains(event->position().toPoint())) m_relay.clicked(WindowId::Stage);
}

// A double click sets the window clicked, as a click does.
void StageWindow::mouseDoubleClickEvent(QMouseEvent*) { m_relay.clicked(WindowId::Stage); }

void StageWindow::closeEvent(QCloseEvent* event) {
  // Refused so that Qt does not close the window itself; hideStage hides it and drops the screen
  // picture before the run is told.
  event->ignore();
  hideStage();
  m_relay.windowClosed();
}

void StageWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    m_relay.escapePressed();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace wendro
