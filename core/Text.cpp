// Conversions between UTF-16 and UTF-8.
#include "core/Text.h"

namespace wendro {

namespace {

// One character of UTF-8 [bytes] at [i]: its code point, and [length] set to the bytes it
// takes; U+FFFD and a length of 1 for a byte that starts no well-formed sequence (an
// overlong form, a surrogate, a code point past U+10FFFF, a missing continuation).
char32_t decodeStep(std::string_view bytes, size_t i, size_t& length, bool& wellFormed) {
  const unsigned char c = static_cast<unsigned char>(bytes[i]);
  // A failure returns with the length still 1, so the caller resumes at the very next byte and
  // each byte of a broken sequence is judged on its own.
  length = 1;
  wellFormed = true;
  if (c < 0x80) return c;
  char32_t cp = 0;
  size_t extra = 0;
  if ((c & 0xE0) == 0xC0) {
    cp = c & 0x1F;
    extra = 1;
  } else if ((c & 0xF0) == 0xE0) {
    cp = c & 0x0F;
    extra = 2;
  } else if ((c & 0xF8) == 0xF0) {
    cp = c & 0x07;
    extra = 3;
  } else {
    wellFormed = false;
    return 0xFFFD;
  }
  // The last continuation byte is at i + extra, so a sequence cut off by the end of the bytes
  // fails here and the loop reads nothing past it.
  bool ok = i + extra < bytes.size();
  for (size_t k = 1; ok && k <= extra; ++k) {
    const unsigned char d = static_cast<unsigned char>(bytes[i + k]);
    if ((d & 0xC0) != 0x80) {
      ok = false;
    } else {
      // Each continuation byte adds six bits: E3 81 82 goes from 3 to 0xC1 to 0x3042.
      cp = (cp << 6) | (d & 0x3F);
    }
  }
  // The smallest code point that needs each count of extra bytes: C0 80 decodes to 0, below 0x80,
  // and is refused as overlong.
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  if (!ok || cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    wellFormed = false;
    return 0xFFFD;
  }
  length = extra + 1;
  return cp;
}

}  // namespace

Text fromUtf8(std::string_view bytes) {
  Text out;
  // Enough for the whole result: no sequence gives more units than it has bytes, four bytes giving
  // two.
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    size_t length = 0;
    bool wellFormed = true;
    char32_t cp = decodeStep(bytes, i, length, wellFormed);
    i += length;
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600, whose upper ten bits 0x3D give D83D and lower ten bits 0x200 give
      // DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

bool validUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    // ASCII, the most of any program, is skipped without decoding.
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    size_t length = 0;
    bool wellFormed = true;
    // The code point is ignored because a correctly encoded U+FFFD looks the same as a failure;
    // only the flag tells them apart.
    decodeStep(bytes, i, length, wellFormed);
    if (!wellFormed) return false;
    i += length;
  }
  return true;
}

std::string toUtf8(TextView text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

// Widens each char to one unit without decoding, so the text must hold nothing from 0x80 up.
Text ascii(std::string_view text) { return Text(text.begin(), text.end()); }

}  // namespace wendro
