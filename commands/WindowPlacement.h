// Pixel positions and sizes of the statements turned into twips.
#pragma once

#include "host/Windows.h"

namespace wendro {

// The twips per pixel of each axis, each rounded to a whole number (halves to
// the even neighbour), as every pixel value is scaled before it becomes a
// window position or size.
struct TwipsFactors {
  double horizontal;
  double vertical;
};

TwipsFactors roundedTwipsFactors(Windows& windows);

// Moves the top-left corner of [window] to the screen pixel (x, y).
void moveToPixel(Windows& windows, WindowId window, double x, double y);

}  // namespace wendro
