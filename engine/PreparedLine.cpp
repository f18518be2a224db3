// Preparing store lines: what can be known of a line before it runs.
#include "engine/PreparedLine.h"

#include "engine/Keyword.h"
#include "engine/TextCase.h"

namespace wendro {
namespace {

bool isReference(const Text& line, size_t at) {
  return line[at] == u'$' && at + 1 < line.size() && line[at + 1] >= u'a' && line[at + 1] <= u'z';
}

// The line as it reads with every variable reference standing for a number.
void prepareNumericShape(const Text& source, PreparedLine& prepared) {
  prepared.numericShape = source.find(u'%') == Text::npos && source.find(u"$$") == Text::npos;
  if (!prepared.numericShape) return;
  Text shape;
  for (size_t at = 0; at < source.size(); ++at) {
    if (isReference(source, at)) {
      shape.push_back(u'0');
      ++at;
    } else {
      shape.push_back(source[at]);
    }
  }
  lowerCaseInPlace(shape);
  prepared.numericMarkers = findMarkers(shape);
  prepared.numericKeyword = findKeyword(shape);
}

}  // namespace

// One scan over the line's "/" characters.
std::uint8_t findMarkers(TextView lower) {
  static constexpr struct {
    TextView text;  // what follows the "/"
    Marker marker;
  } kMarkers[] = {
      {u"endif", kMarkEndif},
      {u"elseif", kMarkElseif},
      {u"elseall", kMarkElseall},
      {u"back", kMarkBack},
  };
  std::uint8_t markers = 0;
  for (size_t at = lower.find(u'/'); at != TextView::npos; at = lower.find(u'/', at + 1)) {
    for (const auto& mark : kMarkers) {
      if (lower.compare(at + 1, mark.text.size(), mark.text) == 0) markers |= mark.marker;
    }
  }
  return markers;
}

bool referencesAreNumeric(const Text& source, const RunState& state) {
  for (size_t at = source.find(u'$'); at != Text::npos; at = source.find(u'$', at + 1)) {
    if (!isReference(source, at)) continue;
    const Text& value = state.Variables[source[at + 1] - u'a' + 1];
    if (value.empty()) return false;
    for (const char16_t c : value) {
      if (!((c >= u'0' && c <= u'9') || c == u' ' || c == u'.')) return false;
    }
  }
  return true;
}

void prepareLine(const Text& source, PreparedLine& prepared) {
  prepared.fixed = source.find(u'%') == Text::npos && source.find(u'$') == Text::npos;
  if (!prepared.fixed) {
    prepared.lower.clear();
    prepared.markers = 0;
    prepared.keyword = kUnknownKeyword;
    prepareNumericShape(source, prepared);
    return;
  }
  prepared.numericShape = false;
  prepared.lower = source;
  lowerCaseInPlace(prepared.lower);
  prepared.markers = findMarkers(prepared.lower);
  prepared.keyword = findKeyword(prepared.lower);
}

}  // namespace wendro
