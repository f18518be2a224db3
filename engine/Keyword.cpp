// The keyword table's searches, and compile-time checks of what the searches rely on.
#include "engine/Keyword.h"

#include <vector>

namespace wendro {
namespace {

// The keywords of one search, in its order: entry r - 1 holds the keyword of rank r.
template <size_t N>
using SearchOrder = std::array<Keyword, N>;

template <size_t N>
constexpr SearchOrder<N> orderBy(int KeywordRow::*rank) {
  SearchOrder<N> order{};
  for (const KeywordRow& row : kKeywords) {
    if (row.*rank > 0) order[static_cast<size_t>(row.*rank - 1)] = row.keyword;
  }
  return order;
}

template <size_t N>
constexpr bool isPermutation(int KeywordRow::*rank) {
  std::array<int, N + 1> seen{};
  size_t ranked = 0;
  for (const KeywordRow& row : kKeywords) {
    const int r = row.*rank;
    if (r < 0 || r > static_cast<int>(N)) return false;
    if (r > 0) {
      if (seen[static_cast<size_t>(r)]++ != 0) return false;
      ++ranked;
    }
  }
  return ranked == N;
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

constexpr bool inKeywordOrder() {
  for (size_t i = 0; i < kKeywords.size(); ++i) {
    if (static_cast<size_t>(kKeywords[i].keyword) != i) return false;
  }
  return true;
}

// The dispatch indexes its handlers and prepared lines by Keyword value: the command table's
// order is the enum's.
constexpr bool dispatchOrderIsKeywordOrder() {
  for (size_t i = 0; i < kKeywords.size(); ++i) {
    const int expected = i < kStatementCount ? static_cast<int>(i) + 1 : 0;
    if (kKeywords[i].dispatchRank != expected) return false;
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

constexpr SearchOrder<kStatementCount> kDispatchOrder =
    orderBy<kStatementCount>(&KeywordRow::dispatchRank);
constexpr SearchOrder<kBuildKeywordCount> kBuildOrder =
    orderBy<kBuildKeywordCount>(&KeywordRow::buildRank);

static_assert(inKeywordOrder(), "the table lists the keywords in Keyword order");
static_assert(dispatchOrderIsKeywordOrder());
static_assert(isPermutation<kStatementCount>(&KeywordRow::dispatchRank));
static_assert(isPermutation<kBuildKeywordCount>(&KeywordRow::buildRank));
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

constexpr struct {
  Keyword keyword;
  Marker marker;
} kMarkers[] = {
    {Keyword::Endif, kMarkEndif},
    {Keyword::Elseif, kMarkElseif},
    {Keyword::Elseall, kMarkElseall},
    {Keyword::Back, kMarkBack},
};

}  // namespace

std::uint8_t markerOf(Keyword keyword) {
  for (const auto& mark : kMarkers) {
    if (mark.keyword == keyword) return mark.marker;
  }
  return 0;
}

// One scan over the line's "/" characters.
std::uint8_t findMarkers(TextView lowerLine) {
  std::uint8_t markers = 0;
  for (size_t at = lowerLine.find(u'/'); at != TextView::npos; at = lowerLine.find(u'/', at + 1)) {
    for (const auto& mark : kMarkers) {
      if (lowerLine.compare(at, keywordText(mark.keyword).size(), keywordText(mark.keyword)) == 0) {
        markers |= mark.marker;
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
