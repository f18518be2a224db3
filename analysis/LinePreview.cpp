// The preview of a line through the recognitions that the engine and a built program use: the
// editor's policy on the line as the line pass leaves it, and the runtime's policy on the line
// encoded by the builder's own per-line code and decoded again.
#include "analysis/LinePreview.h"

#include "engine/Expander.h"
#include "engine/Keyword.h"
#include "engine/Policy.h"
#include "engine/Preprocessor.h"
#include "engine/TextCase.h"
#include "standalone/Decoder.h"
#include "standalone/Encoder.h"
#include "standalone/RuntimePolicy.h"

namespace wendro {
namespace {

// The keyword that [lower] starts with after its blanks and tabs: the longest of those it
// starts with.
int leadingKeyword(TextView lower) {
  const size_t start = lower.find_first_not_of(u" \t");
  if (start == TextView::npos) return -1;
  const TextView rest = lower.substr(start);
  int found = -1;
  size_t length = 0;
  for (const KeywordRow& row : kKeywords) {
    if (row.text.size() > length && rest.starts_with(row.text)) {
      found = static_cast<int>(row.keyword);
      length = row.text.size();
    }
  }
  return found;
}

// The marker of [markers], a single marker's bit.
int markerKeyword(std::uint8_t markers) {
  for (const KeywordRow& row : kKeywords) {
    if (!row.statement && markerOf(row.keyword) == markers) return static_cast<int>(row.keyword);
  }
  return -1;
}

// What a built program makes of [kept], a line as the line pass leaves it.
void previewBuilt(TextView kept, LinePreview& preview) {
  if (findCodeCharacter(kept)) {
    preview.builtRefused = true;
    return;
  }
  const Text encoded = encodeLines(Text(u"\r") + Text(kept));
  const std::optional<Text> decoded = DecodeProgram(encoded);
  if (encoded.empty() || !decoded) {
    preview.builtLeftOut = true;
    return;
  }
  Text lower = *decoded;
  lowerCaseInPlace(lower);
  const LineRecognition runtime = codeAtLineStart();
  const std::uint8_t markers = runtime.markers(lower);
  preview.builtStatement = markers != 0 ? markerKeyword(markers) : runtime.statement(lower);
}

}  // namespace

LinePreview previewLine(TextView line) {
  LinePreview preview;
  const TextView kept = Preprocessor::linePass(line);
  if (kept.empty()) {
    preview.empty = true;
    preview.builtLeftOut = true;
    return preview;
  }
  Text lower(kept);
  lowerCaseInPlace(lower);
  const LineRecognition editor = EnginePolicy().recognition;
  preview.statement = editor.statement(lower);
  preview.markers = editor.markers(lower);
  preview.leading = leadingKeyword(lower);
  preview.valuesMayChange = holdsValueTokens(kept);
  previewBuilt(kept, preview);
  return preview;
}

int takenBy(const LinePreview& preview, bool collecting) {
  if (collecting && (preview.markers & kMarkBack)) return static_cast<int>(Keyword::Back);
  static constexpr struct {
    Marker marker;
    Keyword keyword;
  } kGates[] = {
      {kMarkEndif, Keyword::Endif},
      {kMarkElseif, Keyword::Elseif},
      {kMarkElseall, Keyword::Elseall},
      {kMarkBack, Keyword::Back},
  };
  for (const auto& gate : kGates) {
    if (preview.markers & gate.marker) return static_cast<int>(gate.keyword);
  }
  return preview.statement;
}

}  // namespace wendro
