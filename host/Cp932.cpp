// CP932 through iconv.
#include "host/Cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace wendro {
namespace {

// One conversion descriptor per direction and thread, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
  ~Converter() {
    if (m_cd != reinterpret_cast<iconv_t>(-1)) iconv_close(m_cd);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  iconv_t get() {
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    return m_cd;
  }

 private:
  iconv_t m_cd;
};

// CP932 and UTF-16 agree on the ASCII range: texts within it convert without a conversion
// descriptor, whose opening loads the code page's tables.
template <typename Unit>
bool ascii(const Unit* units, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (static_cast<std::uint16_t>(units[i]) >= 0x80) return false;
  }
  return true;
}

}  // namespace

Text decodeCp932(std::string_view bytes) {
  if (ascii(bytes.data(), bytes.size())) return Text(bytes.begin(), bytes.end());
  thread_local Converter converter("UTF-16LE", "CP932");
  iconv_t cd = converter.get();
  Text out;
  out.reserve(bytes.size());
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char16_t buffer[1024];
  while (inLeft > 0) {
    char* outPtr = reinterpret_cast<char*>(buffer);
    size_t outLeft = sizeof buffer;
    const size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, (sizeof buffer - outLeft) / sizeof(char16_t));
    if (result == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // A byte that starts no CP932 character, or a lead byte without its
      // trail byte: one replacement character, then go on after it.
      out.push_back(u'\uFFFD');
      ++in;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

std::string encodeCp932(TextView text, std::optional<size_t>* firstUnmappable) {
  if (firstUnmappable) firstUnmappable->reset();
  if (ascii(text.data(), text.size())) return std::string(text.begin(), text.end());
  thread_local Converter converter("CP932", "UTF-16LE");
  iconv_t cd = converter.get();
  std::string out;
  out.reserve(text.size() * 2);
  char* in = reinterpret_cast<char*>(const_cast<char16_t*>(text.data()));
  size_t inLeft = text.size() * sizeof(char16_t);
  char buffer[2048];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, sizeof buffer - outLeft);
    if (result == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      const size_t position = text.size() - inLeft / sizeof(char16_t);
      if (firstUnmappable && !firstUnmappable->has_value()) *firstUnmappable = position;
      out.push_back('?');
      // Skip the unmappable unit (both halves of a surrogate pair).
      size_t skip = sizeof(char16_t);
      const char16_t unit = text[position];
      if (unit >= 0xD800 && unit <= 0xDBFF && inLeft >= 2 * sizeof(char16_t)) skip *= 2;
      in += skip;
      inLeft -= skip;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

}  // namespace wendro
