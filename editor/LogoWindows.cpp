// The splash OpeningLOGO and the version window Ver.
#include "editor/LogoWindows.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <utility>

#include "editor/EditorTexts.h"
#include "host/qt/QtText.h"
#include "host/qt/ScreenMeasures.h"

namespace wendro {
namespace {

// Builds two small windows of fixed layout, measured in twips and centred on the screen, from
// shared helpers for the icon, the labels and the font. The splash reports through two callbacks:
// one queued after its first paint, the other run by a timer started in the constructor or by an
// earlier close, whichever comes first. The version window reports its closing once and then
// deletes itself.
constexpr int kSplashMilliseconds = 2000;

QPixmap iconPicture(int side) {
  QPixmap picture(side, side);
  // A new pixmap has undefined contents, so the corners outside the rounded square must be cleared
  // first.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(0, 0, 128));
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(QRectF(0, 0, side, side), side / 6.0, side / 6.0);
  QFont letter(QStringLiteral("IPAGothic"));
  // The letter and the corners scale with the side: 32 gives a letter of 24 pixels, 16 one of 12.
  letter.setPixelSize(side * 3 / 4);
  letter.setBold(true);
  painter.setFont(letter);
  painter.setPen(QColor(255, 255, 0));
  painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QStringLiteral("W"));
  return picture;
}

QFont logoFont() {
  QFont font(toQString(editor_text::kLogoFont));
  font.setPointSizeF(14.25);
  font.setBold(true);
  font.setItalic(true);
  return font;
}

// A centred label at [bounds] (twips) inside [parent].
QLabel* label(QWidget* parent, TextView text, const BoundsTwips& bounds) {
  auto* shown = new QLabel(toQString(text), parent);
  shown->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  shown->setGeometry(pixelsFromTwips(bounds));
  return shown;
}

QLabel* iconLabel(QWidget* parent, double left, double top) {
  const QRect bounds = pixelsFromTwips({left, top, 480, 480});
  auto* shown = new QLabel(parent);
  // Drawn at the label's own pixel width, so the picture needs no scaling.
  shown->setPixmap(iconPicture(bounds.width()));
  shown->setGeometry(bounds);
  return shown;
}

// Places a window of [width] x [height] twips in the middle of the screen.
void centre(QWidget& window, double width, double height) {
  const QRect screen = screenGeometry();
  const QRect size = pixelsFromTwips({0, 0, width, height});
  // The screen's origin is added because it need not be 0. On a screen 1920 wide starting at 0, a
  // window 335 wide gets its left edge at (1920 - 335) / 2 = 792.
  window.setGeometry(screen.x() + (screen.width() - size.width()) / 2,
                     screen.y() + (screen.height() - size.height()) / 2, size.width(),
                     size.height());
}

}  // namespace

QIcon productIcon() {
  QIcon icon;
  for (int side : {16, 32, 48}) icon.addPixmap(iconPicture(side));
  return icon;
}

// Both callbacks must be set: they are called without a test, and an empty std::function throws.
OpeningLogo::OpeningLogo(std::function<void()> firstPaint, std::function<void()> elapsed)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_firstPaint(std::move(firstPaint)),
      m_elapsed(std::move(elapsed)) {
  setObjectName(QStringLiteral("OpeningLOGO"));
  setWindowTitle(toQString(editor_text::kProductName));
  setWindowIcon(productIcon());
  setAutoFillBackground(true);
  centre(*this, 5025, 1875);
  iconLabel(this, 2280, 240);
  label(this, editor_text::kProductName, {0, 840, 5025, 315})->setFont(logoFont());
  label(this, editor_text::kVersionLine, {0, 1290, 5025, 225});
  label(this, editor_text::kMakerLine, {0, 1500, 5025, 195});
  m_timer1.setSingleShot(true);
  connect(&m_timer1, &QTimer::timeout, this, [this] { m_elapsed(); });
  m_timer1.start(kSplashMilliseconds);
}

// Afterwards closeEvent finds the timer inactive, so closing the splash no longer runs m_elapsed.
void OpeningLogo::stopTimer() { m_timer1.stop(); }

void OpeningLogo::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // The splash draws its own frame: the window system gives it none.
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Dark));
  // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so without the
  // -1 the right and bottom edges would fall outside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (m_painted) return;
  // Set before the call is queued, so later repaints draw the frame but never report again.
  m_painted = true;
  // After this paint has reached the screen.
  QTimer::singleShot(0, this, [this] { m_firstPaint(); });
}

void OpeningLogo::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // An inactive timer has either fired or been stopped. A single-shot timer is already inactive
  // while its timeout runs, so a close from within m_elapsed does not call it twice.
  if (!m_timer1.isActive()) return;
  m_timer1.stop();
  m_elapsed();
}

VersionWindow::VersionWindow(std::function<void()> closed)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_closed(std::move(closed)) {
  setObjectName(QStringLiteral("Ver"));
  // The window must be allocated with new, and its creator must not use the pointer after the
  // close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(toQString(editor_text::kVersionCaption));
  setWindowIcon(productIcon());
  centre(*this, 5835, 2250);
  iconLabel(this, 2670, 210);
  // The labels are centred across the whole window: the fonts here are wider than the
  // design's, and the design's narrow labels would cut their texts.
  label(this, editor_text::kProductName, {0, 810, 5835, 315})->setFont(logoFont());
  label(this, editor_text::kVersionLine, {0, 1260, 5835, 225});
  label(this, editor_text::kMakerLine, {0, 1545, 5835, 195});
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setGeometry(pixelsFromTwips({2550, 1860, 765, 285}));
  QFont small(toQString(editor_text::kLogoFont));
  small.setPointSizeF(8.25);
  ok->setFont(small);
  ok->setDefault(true);
  // Goes through closeEvent like the window manager's close, so m_closed runs either way.
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

void VersionWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  activateWindow();
}

void VersionWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // The callback is taken out of the member before it runs, so a further close event, even one
  // raised inside it, finds nothing to call.
  if (m_closed) std::exchange(m_closed, nullptr)();
}

}  // namespace wendro
