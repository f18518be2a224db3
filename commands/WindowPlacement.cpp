// Pixel positions and sizes of the statements turned into twips.
#include "commands/WindowPlacement.h"

#include "engine/Numbers.h"

namespace wendro {

TwipsFactors roundedTwipsFactors(Windows& windows) {
  return {static_cast<double>(roundToInteger(windows.twipsPerPixelX())),
          static_cast<double>(roundToInteger(windows.twipsPerPixelY()))};
}

void moveToPixel(Windows& windows, WindowId window, double x, double y) {
  const TwipsFactors factors = roundedTwipsFactors(windows);
  windows.moveTwips(window, x * factors.horizontal, y * factors.vertical);
}

}  // namespace wendro
