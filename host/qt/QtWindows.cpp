// The output windows and picture slots on Qt Widgets.
#include "host/qt/QtWindows.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QThread>
#include <cmath>

#include "core/Failure.h"
#include "host/qt/PictureFile.h"
#include "host/qt/PictureWindow.h"
#include "host/qt/Pixels.h"
#include "host/qt/QtText.h"
#include "host/qt/ScreenMeasures.h"
#include "host/qt/ScreenUpToDate.h"
#include "host/qt/StageWindow.h"
#include "host/qt/TextWindow.h"

namespace wendro {
namespace {

// Window positions and sizes are 16-bit pixel values on the display.
constexpr double kLargestPixel = 32767;

QColor toQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

// A position in twips as a pixel on [axis]; beyond the display's range it is
// an overflow.
int positionPixel(double twips, double twipsPerPixel) {
  const double pixels = std::nearbyint(twips / twipsPerPixel);
  if (!(std::fabs(pixels) <= kLargestPixel)) throw Failure{failure::kOverflow};
  return static_cast<int>(pixels);
}

// A size in twips as pixels; a negative size is refused as a property
// value, one beyond the display's range is an overflow.
int sizePixel(double twips, double twipsPerPixel) {
  if (twips < 0) throw Failure{failure::kInvalidProperty};
  return positionPixel(twips, twipsPerPixel);
}

}  // namespace

QtWindows::QtWindows() = default;

QtWindows::~QtWindows() = default;

// What the program asked of the windows is carried out at this yield, as every posted event
// is; events from outside are handled when their time is due (EventPacing).
void QtWindows::yield() {
  if (m_stage) m_stage->repaintWhenDue();
  if (m_pacing.isDue()) {
    processEvents();
  } else {
    QCoreApplication::sendPostedEvents();
  }
}

void QtWindows::processEvents() {
  QCoreApplication::processEvents();
  m_pacing.processed();
}

bool QtWindows::outputShown() const {
  return isVisible(WindowId::Stage) || isVisible(WindowId::TextWindow) ||
         isVisible(WindowId::Picture);
}

// With no output window shown there is nothing of the run's to bring to the screen, and a
// pause is the plain sleep it always was.
void QtWindows::paintPending() {
  if (!outputShown()) return;
  if (m_stage) m_stage->repaintNow();
  m_screen.bringUpToDate();
}

void QtWindows::sleepShowing(int milliseconds) {
  if (milliseconds <= 0) return;
  if (!outputShown()) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
    return;
  }
  const QDeadlineTimer end(milliseconds);
  paintPending();
  ScreenUpToDate::keepUpToDate(end);
  // A key pressed or a click made during the sleep (Esc on the stage) acts now.
  processEvents();
}

void QtWindows::waitForClick(WindowId awaited) {
  if (m_clickSource) {
    processEvents();
    m_relay.clicked(m_clickSource->next(awaited));
    return;
  }
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  m_pacing.processed();
}

StageWindow& QtWindows::stage() {
  if (!m_stage) {
    m_stage = std::make_unique<StageWindow>(m_relay, m_pacing);
    m_pacing.dueNow();
  }
  return *m_stage;
}

TextWindow& QtWindows::text() {
  if (!m_text) {
    m_text = std::make_unique<TextWindow>(m_relay);
    m_pacing.dueNow();
  }
  return *m_text;
}

PictureWindow& QtWindows::picture() {
  if (!m_picture) {
    m_picture = std::make_unique<PictureWindow>(m_relay);
    m_pacing.dueNow();
  }
  return *m_picture;
}

QWidget& QtWindows::widget(WindowId window) {
  switch (window) {
    case WindowId::Stage:
      return stage();
    case WindowId::Picture:
      return picture();
    case WindowId::TextWindow:
      return text();
  }
  return stage();
}

QWidget* QtWindows::existing(WindowId window) const {
  switch (window) {
    case WindowId::Stage:
      return m_stage.get();
    case WindowId::Picture:
      return m_picture.get();
    case WindowId::TextWindow:
      return m_text.get();
  }
  return nullptr;
}

QImage& QtWindows::slot(int number) {
  if (number < 1 || number > kPictureSlots) throw Failure{failure::kBadIndex};
  return m_slots[static_cast<size_t>(number)];
}

bool QtWindows::exists(WindowId window) const { return existing(window) != nullptr; }

void QtWindows::destroy(WindowId window) {
  m_pacing.dueNow();
  switch (window) {
    case WindowId::Stage:
      m_stage.reset();
      break;
    case WindowId::Picture:
      m_picture.reset();
      break;
    case WindowId::TextWindow:
      m_text.reset();
      break;
  }
}

bool QtWindows::isVisible(WindowId window) const {
  const QWidget* found = existing(window);
  return found && found->isVisible();
}

void QtWindows::show(WindowId window) {
  m_pacing.dueNow();
  switch (window) {
    case WindowId::Stage:
      stage().showInFront();
      break;
    case WindowId::Picture:
      picture().showInFront();
      break;
    case WindowId::TextWindow:
      text().showInFront();
      break;
  }
}

void QtWindows::hide(WindowId window) {
  m_pacing.dueNow();
  if (window == WindowId::Stage) {
    stage().hideStage();
  } else {
    widget(window).hide();
  }
}

void QtWindows::setWindowState(WindowId window, WindowState state) {
  m_pacing.dueNow();
  if (window == WindowId::Stage) {
    stage().setState(state);
    return;
  }
  constexpr Qt::WindowState kStates[] = {Qt::WindowNoState, Qt::WindowMinimized,
                                         Qt::WindowMaximized};
  widget(window).setWindowState(kStates[static_cast<int>(state)]);
}

void QtWindows::moveTwips(WindowId window, double left, double top) {
  const QPoint topLeft(positionPixel(left, twipsPerPixelX()), positionPixel(top, twipsPerPixelY()));
  m_pacing.dueNow();
  if (window == WindowId::Stage) {
    stage().moveNormalBounds(topLeft);
  } else {
    widget(window).move(topLeft);
  }
}

void QtWindows::setWidthTwips(WindowId window, double width) {
  const int pixels = sizePixel(width, twipsPerPixelX());
  m_pacing.dueNow();
  if (window == WindowId::Stage) {
    stage().setNormalWidth(pixels);
  } else {
    QWidget& found = widget(window);
    found.resize(pixels, found.height());
  }
}

void QtWindows::setHeightTwips(WindowId window, double height) {
  const int pixels = sizePixel(height, twipsPerPixelY());
  m_pacing.dueNow();
  if (window == WindowId::Stage) {
    stage().setNormalHeight(pixels);
  } else {
    QWidget& found = widget(window);
    found.resize(found.width(), pixels);
  }
}

// The windows have no frame of the platform's, so the outer size is the
// widget's own.
double QtWindows::outerWidthTwips(WindowId window) {
  return widget(window).width() * twipsPerPixelX();
}

double QtWindows::outerHeightTwips(WindowId window) {
  return widget(window).height() * twipsPerPixelY();
}

double QtWindows::screenWidthTwips() { return screenGeometry().width() * twipsPerPixelX(); }

double QtWindows::screenHeightTwips() { return screenGeometry().height() * twipsPerPixelY(); }

double QtWindows::twipsPerPixelX() { return wendro::twipsPerPixelX(); }

double QtWindows::twipsPerPixelY() { return wendro::twipsPerPixelY(); }

void QtWindows::drawLine(double x1, double y1, double x2, double y2, Rgb colour) {
  stage().drawLine({x1, y1}, {x2, y2}, toQColor(colour));
}

void QtWindows::drawBox(double x1, double y1, double x2, double y2, Rgb colour) {
  stage().drawBox({x1, y1}, {x2, y2}, toQColor(colour));
}

void QtWindows::drawCircle(double x, double y, double radius, Rgb colour) {
  stage().drawCircle({x, y}, radius, toQColor(colour));
}

void QtWindows::pointInBackColour(double x, double y) { stage().pointInBackColour({x, y}); }

void QtWindows::printText(const Text& text) { stage().printText(toQString(text)); }

PointF QtWindows::currentPosition() { return stage().currentPosition(); }

void QtWindows::setStageBackColour(Rgb colour) { stage().setBackColour(toQColor(colour)); }

void QtWindows::setStageTextColour(Rgb colour) { stage().setTextColour(toQColor(colour)); }

void QtWindows::setStageFontName(const Text& name) { stage().setFontName(toQString(name)); }

void QtWindows::setStageFontSize(double points) { stage().setFontSize(points); }

void QtWindows::setPersistentDrawing(bool on) { stage().setPersistentDrawing(on); }

void QtWindows::paintPicture(int number, double x, double y) {
  const QImage& picture = slot(number);
  if (picture.isNull()) throw Failure{failure::kInvalidPicture};
  stage().paintPicture(picture, {x, y});
}

void QtWindows::setLabelText(const Text& label) {
  m_pacing.dueNow();
  text().setLabelText(toQString(label));
}

void QtWindows::showSlotInPictureArea(int number) {
  m_pacing.dueNow();
  picture().setPicture(slot(number));
}

void QtWindows::clearPictureArea() {
  m_pacing.dueNow();
  picture().setPicture(QImage());
}

// The file is read before the slot is looked up, as the picture is the value
// that the slot is given.
void QtWindows::loadPicture(int number, const Text& path) {
  QImage loaded = readPictureFile(path);
  slot(number) = std::move(loaded);
}

void QtWindows::clearSlot(int number) { slot(number) = QImage(); }

void QtWindows::clearAllSlots() {
  for (QImage& picture : m_slots) picture = QImage();
}

std::string QtWindows::stagePng() {
  if (!m_stage) return std::string();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!m_stage->picture().save(&buffer, "PNG")) return std::string();
  return bytes.toStdString();
}

}  // namespace wendro
