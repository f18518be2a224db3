// The entry of the reference for a place in the program text.
#include "editor/HelpTopic.h"

#include "analysis/LinePreview.h"
#include "engine/Keyword.h"
#include "engine/TextCase.h"

namespace wendro {
namespace {

// Whether [keyword] occurs in [lower] holding the character before or after [column].
bool keywordAround(TextView lower, TextView keyword, size_t column) {
  const size_t from = column > keyword.size() ? column - keyword.size() : 0;
  const size_t found = lower.find(keyword, from);
  return found != TextView::npos && found <= column;
}

}  // namespace

const reference::Entry* entryAtCursor(TextView line, size_t column) {
  Text lower(line);
  lowerCaseInPlace(lower);
  // The longest keyword around the cursor; of two as long, the first of the list.
  const KeywordRow* around = nullptr;
  for (const KeywordRow& row : kKeywords) {
    if (around && row.text.size() <= around->text.size()) continue;
    if (keywordAround(lower, row.text, column)) around = &row;
  }
  if (around) return reference::entryFor(around->keyword);
  const int taken = takenBy(previewLine(line));
  return taken < 0 ? nullptr : reference::entryFor(static_cast<Keyword>(taken));
}

}  // namespace wendro
