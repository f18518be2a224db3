// Text types of the system and conversions between UTF-16 and UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace wendro {

// Engine text is UTF-16, as the original strings were: positions and lengths
// count UTF-16 units.
using Text = std::u16string;
using TextView = std::u16string_view;

// Converts UTF-8 [bytes] to UTF-16; malformed sequences become U+FFFD.
Text fromUtf8(std::string_view bytes);

// True when [bytes] are well-formed UTF-8 throughout: no overlong forms, no surrogates, no
// code point past U+10FFFF, no byte outside a complete sequence.
bool validUtf8(std::string_view bytes);

// Converts UTF-16 [text] to UTF-8; unpaired surrogates become U+FFFD.
std::string toUtf8(TextView text);

// Plain ASCII literal to Text, for messages built in code.
Text ascii(std::string_view text);

}  // namespace wendro
