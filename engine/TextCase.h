// Lower-casing of statements for the keyword search.
#pragma once

#include "core/Text.h"

namespace wendro {

// The lower-case form of one UTF-16 unit: ASCII, Latin-1, Greek, Cyrillic
// and full-width Latin capitals; every other unit is kept.
inline char16_t lowerUnit(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) ||
      (c >= 0x410 && c <= 0x42F) || (c >= 0xFF21 && c <= 0xFF3A)) {
    return static_cast<char16_t>(c + 32);
  }
  if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 80);
  return c;
}

inline void lowerCaseInPlace(Text& text) {
  for (char16_t& c : text) c = lowerUnit(c);
}

}  // namespace wendro
