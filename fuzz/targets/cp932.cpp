// Fuzz target: the CP932 codec and the UTF-8 conversions.
#include "host/Cp932.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Text.h"
#include "fuzz/FuzzCheck.h"

using namespace wendro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Bytes to text: one character at most for each byte; text that holds no
  // replacement character comes back as it was through the code page.
  const Text decoded = decodeCp932(bytes);
  FUZZ_CHECK(decoded.size() <= bytes.size());
  std::optional<size_t> unmappable;
  const std::string encoded = encodeCp932(decoded, &unmappable);
  if (decoded.find(u'\uFFFD') == Text::npos) {
    FUZZ_CHECK(!unmappable.has_value());
    FUZZ_CHECK(decodeCp932(encoded) == decoded);
  }
  // The bytes taken as UTF-16 units: any of them, surrogates alone
  // included, encode without a crash, and the first unmappable one is
  // where the text is.
  Text units(size / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  }
  const std::string fromUnits = encodeCp932(units, &unmappable);
  if (unmappable) FUZZ_CHECK(*unmappable < units.size());
  // UTF-8: any bytes decode, and what was decoded comes back the same; an
  // unpaired surrogate becomes a replacement character once and for all.
  const Text utf16 = fromUtf8(bytes);
  FUZZ_CHECK(fromUtf8(toUtf8(utf16)) == utf16);
  const std::string unitsInUtf8 = toUtf8(units);
  FUZZ_CHECK(toUtf8(fromUtf8(unitsInUtf8)) == unitsInUtf8);
  return 0;
}
