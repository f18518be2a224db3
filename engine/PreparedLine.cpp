// Preparing store lines: what can be known of a line before it runs.
#include "engine/PreparedLine.h"

#include <bit>

#include "engine/TextCase.h"
#include "engine/TokenPasses.h"

namespace wendro {
namespace {

LineReading readingOf(const Text& lower, const LineRecognition& recognition) {
  return {recognition.markers(lower), recognition.statement(lower), true, nullptr};
}

// The line as it reads with every reference standing for [number].
Text shapeOf(TextView source, TextView number) {
  Text shape;
  shape.reserve(source.size());
  for (size_t at = 0; at < source.size(); ++at) {
    if (isReference(source, at)) {
      shape.append(number);
      ++at;
    } else {
      shape.push_back(source[at]);
    }
  }
  lowerCaseInPlace(shape);
  return shape;
}

}  // namespace

void prepareLine(TextView source, const LineRecognition& recognition, bool fastPaths,
                 Preparation preparation, PreparedLine& prepared) {
  prepared.source = source;
  prepared.lower.clear();
  prepared.references = 0;
  prepared.reference = 0;
  prepared.reading = LineReading();
  prepared.negativeReading = LineReading();
  prepared.statement.reset();
  prepared.kind = LineKind::Expanded;
  if (!fastPaths) return;
  if (source.empty()) {
    prepared.kind = LineKind::Empty;
    return;
  }
  if (source.find(u'%') != TextView::npos || source.find(u"$$") != TextView::npos) return;
  size_t count = 0;
  for (size_t at = source.find(u'$'); at != TextView::npos; at = source.find(u'$', at + 1)) {
    if (!isReference(source, at)) continue;
    prepared.references |= std::uint32_t{1} << (source[at + 1] - u'a');
    ++count;
  }
  if (count == 0) {
    prepared.kind = LineKind::Fixed;
    prepared.lower.assign(source);
    lowerCaseInPlace(prepared.lower);
    // A line that runs once has its statement searched for only when it is dispatched: in a
    // block that is not taken, only its markers count.
    if (preparation == Preparation::Once) {
      prepared.reading = {recognition.markers(prepared.lower), kUnknownKeyword, true, nullptr};
    } else {
      prepared.reading = readingOf(prepared.lower, recognition);
    }
    return;
  }
  // A line that runs once is expanded as it runs. Values of the shapes Number and
  // NegativeNumber are short, so that the line they make stays within the bound of every
  // expansion.
  if (preparation == Preparation::Once ||
      source.size() + count * kShortValue > kMaximumLineLength) {
    prepared.references = 0;
    return;
  }
  prepared.kind = LineKind::References;
  if (std::has_single_bit(prepared.references)) {
    prepared.reference = std::countr_zero(prepared.references) + 1;
  }
  prepared.reading = readingOf(shapeOf(source, u"0"), recognition);
  prepared.negativeReading = readingOf(shapeOf(source, u"-0"), recognition);
}

}  // namespace wendro
