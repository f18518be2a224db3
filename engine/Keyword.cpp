// The keyword table's searches, and compile-time checks of what the searches rely on.
#include "engine/Keyword.h"

#include <vector>

namespace wendro {
namespace {

// The keywords of one search, in its order.
template <size_t N>
using SearchOrder = std::array<Keyword, N>;

// The command table: the statements in the order of the list.
constexpr SearchOrder<kStatementCount> dispatchOrder() {
  SearchOrder<kStatementCount> order{};
  for (size_t i = 0; i < order.size(); ++i) order[i] = kKeywords[i].keyword;
  return order;
}

// The builder's search: entry r - 1 holds the keyword of build rank r.
constexpr SearchOrder<kBuildKeywordCount> buildOrder() {
  SearchOrder<kBuildKeywordCount> order{};
  for (const KeywordRow& row : kKeywords) {
    if (row.buildRank > 0) order[static_cast<size_t>(row.buildRank - 1)] = row.keyword;
  }
  return order;
}

// Every build rank from 1 to the number of ranked keywords is given once.
constexpr bool buildRanksArePermutation() {
  std::array<int, kBuildKeywordCount + 1> seen{};
  for (const KeywordRow& row : kKeywords) {
    const int r = row.buildRank;
    if (r < 0 || r > kBuildKeywordCount) return false;
    if (r > 0 && seen[static_cast<size_t>(r)]++ != 0) return false;
  }
  return true;
}

constexpr bool contains(TextView text, TextView part) { return text.find(part) != TextView::npos; }

// A keyword that contains another of the same search must be tried first, or a line holding
// it would always be taken by the shorter one.
template <size_t N>
constexpr bool longerKeywordsFirst(const SearchOrder<N>& order) {
  for (size_t i = 0; i < N; ++i) {
    for (size_t j = i + 1; j < N; ++j) {
      if (contains(keywordText(order[j]), keywordText(order[i]))) return false;
    }
  }
  return true;
}

// The dispatch indexes its handlers and prepared lines by Keyword value below kStatementCount:
// the statements come first.
constexpr bool statementsFirst() {
  for (size_t i = 0; i < kKeywords.size(); ++i) {
    if (kKeywords[i].statement != (i < static_cast<size_t>(kStatementCount))) return false;
  }
  return true;
}

// Each keyword is stated once.
constexpr bool textsDiffer() {
  for (size_t i = 0; i < kKeywords.size(); ++i) {
    for (size_t j = i + 1; j < kKeywords.size(); ++j) {
      if (kKeywords[i].text == kKeywords[j].text) return false;
    }
  }
  return true;
}

// Lines are lower-cased before any search, and the one-scan search indexes keywords by their
// first character as an ASCII code.
constexpr bool lowerCaseAscii() {
  for (const KeywordRow& row : kKeywords) {
    if (row.text.empty()) return false;
    for (const char16_t c : row.text) {
      if (c <= u' ' || c >= 127 || (c >= u'A' && c <= u'Z')) return false;
    }
  }
  return true;
}

// The markers are found by one scan over a line's "/" characters.
constexpr bool markersStartWithSlash() {
  for (size_t i = kStatementCount; i < kKeywords.size(); ++i) {
    if (kKeywords[i].text[0] != u'/') return false;
  }
  return true;
}

// A keyword code has its keyword's length, three to ten characters; the operators and "/bp"
// get none.
constexpr bool buildKeywordsFitTheirCodes() {
  for (const KeywordRow& row : kKeywords) {
    const bool unreplaced = row.text.size() == 1 || row.text == u"/bp";
    if (unreplaced != (row.buildRank == 0)) return false;
    if (row.buildRank > 0 && (row.text.size() < 3 || row.text.size() > 10)) return false;
  }
  return true;
}

constexpr SearchOrder<kStatementCount> kDispatchOrder = dispatchOrder();
constexpr SearchOrder<kBuildKeywordCount> kBuildOrder = buildOrder();

static_assert(statementsFirst());
static_assert(textsDiffer());
static_assert(buildRanksArePermutation());
static_assert(lowerCaseAscii());
static_assert(markersStartWithSlash());
static_assert(buildKeywordsFitTheirCodes());
static_assert(longerKeywordsFirst(kDispatchOrder));
static_assert(longerKeywordsFirst(kBuildOrder));

// The keywords of one search grouped by first character, each group in the search's order,
// so that one scan of the line finds the keyword of lowest rank among all that occur.
class KeywordSearch {
 public:
  template <size_t N>
  explicit KeywordSearch(const SearchOrder<N>& order) {
    for (size_t rank = 0; rank < N; ++rank) {
      const TextView text = keywordText(order[rank]);
      m_byFirst[text[0]].push_back({static_cast<int>(rank), order[rank], text});
    }
  }

  // The Keyword value of the first keyword found, or -1.
  int find(TextView line) const {
    int best = kNone;
    Keyword found{};
    const size_t n = line.size();
    for (size_t at = 0; at < n && best != 0; ++at) {
      const char16_t c = line[at];
      if (c >= 128) continue;
      for (const Candidate& candidate : m_byFirst[c]) {
        if (candidate.rank >= best) break;
        const TextView text = candidate.text;
        // Most candidates differ at their second character already.
        if (text.size() > 1 && (at + 1 >= n || line[at + 1] != text[1])) continue;
        if (line.compare(at, text.size(), text) == 0) {
          best = candidate.rank;
          found = candidate.keyword;
          break;
        }
      }
    }
    return best == kNone ? -1 : static_cast<int>(found);
  }

 private:
  static constexpr int kNone = 1 << 20;
  struct Candidate {
    int rank;
    Keyword keyword;
    TextView text;
  };
  std::array<std::vector<Candidate>, 128> m_byFirst;
};

}  // namespace

// One scan over the line's "/" characters.
std::uint8_t findMarkers(TextView lowerLine) {
  std::uint8_t markers = 0;
  for (size_t at = lowerLine.find(u'/'); at != TextView::npos; at = lowerLine.find(u'/', at + 1)) {
    for (size_t i = kStatementCount; i < kKeywords.size(); ++i) {
      const KeywordRow& marker = kKeywords[i];
      if (lowerLine.compare(at, marker.text.size(), marker.text) == 0) {
        markers |= markerOf(marker.keyword);
      }
    }
  }
  return markers;
}

int findKeyword(TextView lowerLine) {
  static const KeywordSearch search(kDispatchOrder);
  return search.find(lowerLine);
}

int findBuildKeyword(TextView lowerLine) {
  static const KeywordSearch search(kBuildOrder);
  return search.find(lowerLine);
}

}  // namespace wendro
