// The small values of window requests: which window, its state, a colour, a point.
#pragma once

#include <cstdint>

namespace wendro {

// The three output windows; the numbers are those of ClickedWindow.
enum class WindowId { Stage = 1, Picture = 2, TextWindow = 3 };

enum class WindowState { Normal, Minimised, Maximised };

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct PointF {
  double x = 0;
  double y = 0;
};

}  // namespace wendro
