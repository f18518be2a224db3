// Preparing store lines: what can be known of a line before it runs.
#include "engine/PreparedLine.h"

#include "engine/TextCase.h"

namespace wendro {
namespace {

bool isReference(const Text& line, size_t at) {
  return line[at] == u'$' && at + 1 < line.size() && line[at + 1] >= u'a' && line[at + 1] <= u'z';
}

// The line as it reads with every variable reference standing for a number.
void prepareNumericShape(const Text& source, const LineRecognition& recognition,
                         PreparedLine& prepared) {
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
  prepared.numericMarkers = recognition.markers(shape);
  prepared.numericKeyword = recognition.statement(shape);
}

}  // namespace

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

void prepareLine(const Text& source, const LineRecognition& recognition, PreparedLine& prepared) {
  prepared.fixed = source.find(u'%') == Text::npos && source.find(u'$') == Text::npos;
  if (!prepared.fixed) {
    prepared.lower.clear();
    prepared.markers = 0;
    prepared.keyword = kUnknownKeyword;
    prepareNumericShape(source, recognition, prepared);
    return;
  }
  prepared.numericShape = false;
  prepared.lower = source;
  lowerCaseInPlace(prepared.lower);
  prepared.markers = recognition.markers(prepared.lower);
  prepared.keyword = recognition.statement(prepared.lower);
}

}  // namespace wendro
