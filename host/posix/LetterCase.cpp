// Comparing file names without regard to letter case, as the original
// platform compared them.
#include "host/posix/LetterCase.h"

namespace wendro {
namespace {

// A run of capitals and the distance to their small forms.
struct CapitalRange {
  char16_t first;
  char16_t last;
  char16_t offset;
};

constexpr CapitalRange kCapitals[] = {
    {u'A', u'Z', 0x20},           {u'\u00C0', u'\u00D6', 0x20}, {u'\u00D8', u'\u00DE', 0x20},
    {u'\u0391', u'\u03A1', 0x20}, {u'\u03A3', u'\u03AB', 0x20}, {u'\u0400', u'\u040F', 0x50},
    {u'\u0410', u'\u042F', 0x20}, {u'\uFF21', u'\uFF3A', 0x20},
};

char16_t foldLetter(char16_t c) {
  if (c < u'A') return c;
  for (const CapitalRange& range : kCapitals) {
    if (c >= range.first && c <= range.last) return static_cast<char16_t>(c + range.offset);
  }
  return c;
}

}  // namespace

Text foldLetterCase(TextView name) {
  Text folded(name);
  for (char16_t& c : folded) c = foldLetter(c);
  return folded;
}

}  // namespace wendro
