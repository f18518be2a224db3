// One-pixel solid lines written straight into a 32-bit picture.
//
// The pixels are those that the toolkit's raster engine chooses for a solid one-pixel pen
// with square caps and no anti-aliasing, found the same way and with the same arithmetic:
// 1. The line is cut, in double precision, to the picture widened by one pixel before its
//    left and top edges and two beyond its right and bottom edges: along x first, then y.
// 2. Its ends become 26.6 fixed-point numbers, truncated toward zero.
// 3. The axis along which it runs further is its major axis (x when both are equal); the
//    square caps lengthen it there by half a pixel at each end.
// 4. Every pixel centre on the major axis between the lengthened ends is stepped through,
//    the minor coordinate advancing by the 16.16 slope; each pixel inside the picture is set.
// Equal ends set the one pixel there.
#include "host/qt/PixelLine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace wendro {
namespace {

// A coordinate as a 26.6 fixed-point number, truncated toward zero.
int toFixed6(double value) { return static_cast<int>(value * 64.); }

// [rise] / [run] as a 16.16 fixed-point number, truncated toward zero.
int slope16(int rise, int run) {
  return static_cast<int>(static_cast<std::int64_t>(rise) * 65536 / run);
}

// Cuts the line from (a1, b1) to (a2, b2) to [low, high] on its axis a, moving the ends
// along the line; false when nothing of it is left.
bool cutAlong(double& a1, double& b1, double& a2, double& b2, double low, double high) {
  if (a1 < low) {
    if (a2 <= low) return false;
    b1 += (b2 - b1) / (a2 - a1) * (low - a1);
    a1 = low;
  } else if (a1 > high) {
    if (a2 >= high) return false;
    b1 += (b2 - b1) / (a2 - a1) * (high - a1);
    a1 = high;
  }
  if (a2 < low) {
    b2 += (b2 - b1) / (a2 - a1) * (low - a2);
    a2 = low;
  } else if (a2 > high) {
    b2 += (b2 - b1) / (a2 - a1) * (high - a2);
    a2 = high;
  }
  return true;
}

// Steps through the pixels of the line from (major1, minor1) to (major2, minor2), 26.6
// coordinates on its major and minor axes, and hands the run of its pixels that lies inside
// [0, majorSize) x [0, minorSize) to set(start, stop, minor, slope): the pixels at major
// coordinates start to stop - 1, the first at minor coordinate minor >> 16, each next one
// slope further.
template <typename Set>
void stepAlong(int major1, int minor1, int major2, int minor2, int majorSize, int minorSize,
               Set&& set) {
  if (major1 > major2) {
    std::swap(major1, major2);
    std::swap(minor1, minor2);
  }
  const int slope = slope16(minor2 - minor1, major2 - major1);
  // The caps: half a pixel more at both ends, the minor coordinate half a step back.
  major1 -= 32;
  major2 += 32;
  int minor = minor1 * 1024 - (slope >> 1);
  const int first = (major1 + 32) >> 6;
  const int end = (major2 + 32) >> 6;
  if (first == end) return;
  // The minor coordinate at the first pixel centre, rounded toward the slope.
  minor += (first * 64 + (slope > 0 ? 32 : 0) - major1) * slope >> 6;
  // The cut leaves at most a pixel or two beyond the picture on the major axis.
  const int from = std::max(first, 0);
  const int to = std::min(end, majorSize);
  minor += (from - first) * slope;
  // The minor coordinate runs one way, so the pixels inside the picture are one run: the ends
  // beyond it are trimmed, and what is left is set without a test.
  const auto outside = [minorSize](int at) {
    return static_cast<unsigned>(at >> 16) >= static_cast<unsigned>(minorSize);
  };
  int start = from;
  while (start < to && outside(minor)) {
    ++start;
    minor += slope;
  }
  int stop = to;
  while (stop > start && outside(minor + (stop - 1 - start) * slope)) --stop;
  if (start < stop) set(start, stop, minor, slope);
}

// Sets [count] pixels of a line that runs down, one a row from [row] on, the first at column
// x >> 16 (16.16), each next one [slope] further. Kept apart from the line's set-up, so that
// the loop has the registers to itself.
[[gnu::noinline]] void setDownward(QRgb* row, qsizetype stride, int count, int x, int slope,
                                   QRgb colour) {
  for (; count > 0; --count, row += stride, x += slope) row[x >> 16] = colour;
}

// Sets [count] pixels of a line that runs across, one a column from [column] on, the first at
// row y >> 16 (16.16), each next one [slope] further.
[[gnu::noinline]] void setAcross(QRgb* column, qsizetype stride, int count, int y, int slope,
                                 QRgb colour) {
  for (; count > 0; --count, ++column, y += slope) column[(y >> 16) * stride] = colour;
}

}  // namespace

void drawPixelLine(QImage& picture, QPoint from, QPoint to, QRgb colour) {
  const int width = picture.width();
  const int height = picture.height();
  auto* const pixels = reinterpret_cast<QRgb*>(picture.bits());
  const qsizetype stride = picture.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  const auto inside = [](int value, int size) {
    return static_cast<unsigned>(value) < static_cast<unsigned>(size);
  };

  if (from == to) {
    if (inside(from.x(), width) && inside(from.y(), height)) {
      pixels[from.y() * stride + from.x()] = colour;
    }
    return;
  }

  // 1. The cut.
  double x1 = from.x();
  double y1 = from.y();
  double x2 = to.x();
  double y2 = to.y();
  if (!cutAlong(x1, y1, x2, y2, -1, width + 1)) return;
  if (!cutAlong(y1, x1, y2, x2, -1, height + 1)) return;

  // 2. The ends in 26.6.
  const int fx1 = toFixed6(x1);
  const int fy1 = toFixed6(y1);
  const int fx2 = toFixed6(x2);
  const int fy2 = toFixed6(y2);
  const int dx = std::abs(fx2 - fx1);
  const int dy = std::abs(fy2 - fy1);
  if (dx == 0 && dy == 0) return;

  // 3 and 4. The major axis, and the steps along it, a row or a column at a time.
  if (dx < dy) {
    stepAlong(fy1, fx1, fy2, fx2, height, width, [=](int start, int stop, int x, int slope) {
      setDownward(pixels + start * stride, stride, stop - start, x, slope, colour);
    });
  } else {
    stepAlong(fx1, fy1, fx2, fy2, width, height, [=](int start, int stop, int y, int slope) {
      setAcross(pixels + start, stride, stop - start, y, slope, colour);
    });
  }
}

}  // namespace wendro
