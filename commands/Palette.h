// The sixteen colours of the stage, by colour number.
#pragma once

#include <array>

#include "host/WindowTypes.h"

namespace wendro {

inline constexpr int kPaletteSize = 16;

// Colour numbers 0..15 in order: black, blue, green, cyan, red, magenta,
// dark yellow, light grey, grey, and the bright forms of the first seven
// with bright white last.
inline constexpr std::array<Rgb, kPaletteSize> kPalette = {{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

inline constexpr int kColourBlack = 0;
inline constexpr int kColourBrightWhite = 15;

// The colour of [number]; a number outside 0..15 throws 5.
Rgb paletteColour(int number);

}  // namespace wendro
