// The keywords of the language, made from the one list engine/Keywords.def: each keyword's
// text, statement and label, with the two orders in which lines are searched for them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/Text.h"

namespace wendro {

// One entry per keyword of engine/Keywords.def, in its order: the statements of the command
// table in the order in which the editor's dispatch searches a line, then the block and loop
// markers, which the dispatch tests before the command table.
enum class Keyword : unsigned char {
#define WENDRO_STATEMENT(name, text, rank, label) name,
#define WENDRO_MARKER(name, text, rank, label) name,
#include "engine/Keywords.def"
};

struct KeywordRow {
  Keyword keyword;
  TextView text;   // lower case, as searched
  bool statement;  // in the command table; false for a marker
  int buildRank;   // 1..: place in the builder's search; 0: not replaced by a code
  TextView label;  // the label of the statement's failure path; empty for none
};

// The one table of keywords, in Keyword order.
inline constexpr auto kKeywords = std::to_array<KeywordRow>({
#define WENDRO_STATEMENT(name, text, rank, label) {Keyword::name, text, true, rank, label},
#define WENDRO_MARKER(name, text, rank, label) {Keyword::name, text, false, rank, label},
#include "engine/Keywords.def"
});

// Every keyword, markers included.
inline constexpr int kKeywordCount = static_cast<int>(kKeywords.size());
// Entries of the command table (the statements): the first kStatementCount Keyword values.
inline constexpr int kStatementCount =
    static_cast<int>(std::ranges::count(kKeywords, true, &KeywordRow::statement));
// Keywords that the builder replaces by codes.
inline constexpr int kBuildKeywordCount = static_cast<int>(
    std::ranges::count_if(kKeywords, [](const KeywordRow& row) { return row.buildRank > 0; }));

inline constexpr TextView keywordText(Keyword keyword) {
  return kKeywords[static_cast<size_t>(keyword)].text;
}

// The label of [keyword]'s failure path; empty for a statement without one.
inline constexpr TextView keywordLabel(Keyword keyword) {
  return kKeywords[static_cast<size_t>(keyword)].label;
}

// True for a statement of the command table, false for a marker.
inline constexpr bool isStatement(Keyword keyword) {
  return kKeywords[static_cast<size_t>(keyword)].statement;
}

// The statement of the command table that the editor's dispatch picks for [lowerLine]: the
// first keyword of the table contained anywhere in it, as its Keyword value; -1 for none.
int findKeyword(TextView lowerLine);

// The marker of [keyword], a bit of its own for each marker of the list; 0 for a statement.
inline constexpr std::uint8_t markerOf(Keyword keyword) {
  const int index = static_cast<int>(keyword);
  return isStatement(keyword) ? 0 : static_cast<std::uint8_t>(1 << (index - kStatementCount));
}
static_assert(kKeywordCount - kStatementCount <= 8, "a marker is a bit of a byte");

// Block and loop markers that the dispatch tests before the command table.
enum Marker : std::uint8_t {
  kMarkEndif = markerOf(Keyword::Endif),
  kMarkElseif = markerOf(Keyword::Elseif),
  kMarkElseall = markerOf(Keyword::Elseall),
  kMarkBack = markerOf(Keyword::Back),
};

// The markers contained anywhere in [lowerLine].
std::uint8_t findMarkers(TextView lowerLine);

// The keyword that the builder picks for [lowerLine]: the first of its search order contained
// anywhere in it; -1 for none.
int findBuildKeyword(TextView lowerLine);

}  // namespace wendro
