// Coordinates of the statements rounded to whole pixels.
#pragma once

#include <QPoint>
#include <cmath>

#include "host/WindowTypes.h"

namespace wendro {

// Far beyond any screen, yet small enough that the painter's sums of
// coordinates cannot overflow.
inline constexpr double kPixelLimit = 1 << 24;

// [value] rounded half to even, as every conversion of the system rounds,
// and held within the drawing limits.
inline int toPixel(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::nearbyint(std::fmax(-kPixelLimit, std::fmin(kPixelLimit, value))));
}

inline QPoint toPixelPoint(PointF point) { return {toPixel(point.x), toPixel(point.y)}; }

}  // namespace wendro
