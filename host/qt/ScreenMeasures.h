// The screen's size and its twips per pixel, read from the toolkit.
#pragma once

#include <QRect>

namespace wendro {

// 1440 twips to the inch.
inline constexpr double kTwipsPerInch = 1440;

// The primary screen in pixels.
QRect screenGeometry();
// Twips per pixel of each axis: 1440 / the screen's logical dots per inch.
double twipsPerPixelX();
double twipsPerPixelY();

// Design bounds of a window: left, top, width, height in twips.
struct BoundsTwips {
  double left, top, width, height;
};

// [bounds] in whole pixels, each value rounded.
QRect pixelsFromTwips(const BoundsTwips& bounds);

}  // namespace wendro
