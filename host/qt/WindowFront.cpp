// Showing a top-level window in front of the others.
#include "host/qt/WindowFront.h"

#include <QGuiApplication>
#include <QWidget>

namespace wendro {

void showInFront(QWidget& window) {
  window.show();
  static const bool stacked = QGuiApplication::platformName() != QLatin1String("offscreen");
  if (!stacked) return;
  window.raise();
  window.activateWindow();
}

}  // namespace wendro
