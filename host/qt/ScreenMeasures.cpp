// The screen's size and its twips per pixel, read from the toolkit.
#include "host/qt/ScreenMeasures.h"

#include <QGuiApplication>
#include <QScreen>

#include "host/qt/Pixels.h"

namespace wendro {
namespace {

// Without a screen (never on a running display) the common 96 dots per inch.
constexpr double kDefaultDotsPerInch = 96;

const QScreen* primaryScreen() { return QGuiApplication::primaryScreen(); }

}  // namespace

QRect screenGeometry() {
  const QScreen* screen = primaryScreen();
  return screen ? screen->geometry() : QRect(0, 0, 640, 480);
}

double twipsPerPixelX() {
  const QScreen* screen = primaryScreen();
  return kTwipsPerInch / (screen ? screen->logicalDotsPerInchX() : kDefaultDotsPerInch);
}

double twipsPerPixelY() {
  const QScreen* screen = primaryScreen();
  return kTwipsPerInch / (screen ? screen->logicalDotsPerInchY() : kDefaultDotsPerInch);
}

QRect pixelsFromTwips(const BoundsTwips& bounds) {
  const double x = twipsPerPixelX();
  const double y = twipsPerPixelY();
  return QRect(toPixel(bounds.left / x), toPixel(bounds.top / y), toPixel(bounds.width / x),
               toPixel(bounds.height / y));
}

}  // namespace wendro
