// Colour numbers of the stage turned into colours.
#include "commands/Palette.h"

#include <cstddef>

#include "core/Failure.h"

namespace wendro {

Rgb paletteColour(int number) {
  if (number < 0 || number >= kPaletteSize) throw Failure{failure::kParameter};
  return kPalette[static_cast<size_t>(number)];
}

}  // namespace wendro
