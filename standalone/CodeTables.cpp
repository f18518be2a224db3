// The code tables' lookups, and compile-time checks of what the encoding relies on.
#include "standalone/CodeTables.h"

#include <algorithm>

#include "engine/Preprocessor.h"
#include "standalone/Decoder.h"

namespace wendro {
namespace {

using namespace code;

// Every character that a code may use, each with one role.
constexpr std::array<char16_t, kPunctuationCount + 4 + kBase> roleCharacters() {
  std::array<char16_t, kPunctuationCount + 4 + kBase> all{};
  size_t n = 0;
  for (const char16_t c : kPunctuation) all[n++] = c;
  for (const char16_t c : {kKanaLead, kKeywordLead, kKeywordFill, kSeparatorLead}) all[n++] = c;
  for (const char16_t c : kDigits) all[n++] = c;
  return all;
}

constexpr bool rolesAreDistinct() {
  const auto all = roleCharacters();
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) {
      if (all[i] == all[j]) return false;
    }
  }
  return true;
}

// Control characters only, and none that some step would change or take for a line end.
constexpr bool rolesAreSafeControlCharacters() {
  constexpr char16_t kNever[] = {u'\0',   u'\t',   u'\n',   u'\x0b', u'\x0c', u'\r',
                                 u'\x12', u'\x1a', u'\x1c', u'\x1d', u'\x1e'};
  for (const char16_t c : roleCharacters()) {
    if (!(c < 0x20 || c == 0x7f)) return false;
    for (const char16_t never : kNever) {
      if (c == never) return false;
    }
  }
  return true;
}

constexpr bool listIsAsDescribed() {
  if (kCharacterList.size() != static_cast<size_t>(kCharacterCount)) return false;
  if (kCharacterList.substr(0, kPunctuationCount) != u"()$,%=") return false;
  for (size_t i = 0; i < kCharacterList.size(); ++i) {
    for (size_t j = i + 1; j < kCharacterList.size(); ++j) {
      if (kCharacterList[i] == kCharacterList[j]) return false;
    }
  }
  return true;
}

template <size_t N>
constexpr bool allDiffer(const std::array<Code, N>& codes) {
  for (size_t i = 0; i < N; ++i) {
    for (size_t j = i + 1; j < N; ++j) {
      if (codes[i].text() == codes[j].text()) return false;
    }
  }
  return true;
}

constexpr bool characterCodesHaveTheirWidths() {
  for (int i = 0; i < kCharacterCount; ++i) {
    if (CharacterCodes[static_cast<size_t>(i)].length != (i < kPunctuationCount ? 1 : 3)) {
      return false;
    }
  }
  return true;
}

constexpr bool keywordCodesHaveTheirKeywordsLengths() {
  for (const KeywordRow& row : kKeywords) {
    if (row.buildRank == 0) continue;
    if (KeywordCodes[static_cast<size_t>(row.buildRank - 1)].length != row.text.size()) {
      return false;
    }
  }
  return true;
}

template <size_t N>
constexpr bool separatorLeadNotIn(const std::array<Code, N>& codes) {
  for (const Code& c : codes) {
    if (c.text().find(kSeparatorLead) != TextView::npos) return false;
  }
  return true;
}

static_assert(rolesAreDistinct());
static_assert(rolesAreSafeControlCharacters());
static_assert(listIsAsDescribed());
static_assert(kCharacterCount - kPunctuationCount <= kBase * kBase);
static_assert(kBuildKeywordCount <= kBase * kBase);
static_assert(characterCodesHaveTheirWidths());
static_assert(keywordCodesHaveTheirKeywordsLengths());
static_assert(allDiffer(CharacterCodes));
static_assert(allDiffer(KeywordCodes));
static_assert(LineSeparatorCode.size() == 3 && LineSeparatorCode[0] == kSeparatorLead);
static_assert(separatorLeadNotIn(CharacterCodes) && separatorLeadNotIn(KeywordCodes));

// The bound of encoded files (Decoder.h) rests on the widths of the codes.
constexpr size_t widestCharacterCode() {
  size_t widest = 0;
  for (const Code& c : CharacterCodes) widest = std::max<size_t>(widest, c.length);
  return widest;
}
// A few characters more than the text: the blanks of the last line, its CR LF, the first CR.
constexpr size_t kMargin = 64;
// From a program file: a record for each line of two characters or more and its line end of a
// byte or more, in which a kana of two bytes takes the widest code; lines of two kana give the
// most.
constexpr size_t kKanaBytes = 2;
static_assert((LineSeparatorCode.size() + 2 * widestCharacterCode()) *
                      static_cast<size_t>(kMaximumProgramFileBytes) / (2 * kKanaBytes + 1) +
                  kMargin <=
              kMaximumEncodedLength);
// From a text that macros or subroutines grew, within the preprocessor's bound: each
// character and each line end at most the widest code or a separator.
static_assert(std::max(LineSeparatorCode.size(), widestCharacterCode()) *
                  (kMaximumProgramLength + kMargin) <=
              kMaximumEncodedLength);

// The place in the character list of the ASCII characters and of the kana (U+3040..U+30FF).
constexpr char16_t kKanaBlock = 0x3040;
struct CharacterIndexes {
  std::array<std::int8_t, 128> ascii{};
  std::array<std::int8_t, 192> kana{};
};

constexpr CharacterIndexes makeCharacterIndexes() {
  CharacterIndexes indexes;
  indexes.ascii.fill(-1);
  indexes.kana.fill(-1);
  for (size_t i = 0; i < kCharacterList.size(); ++i) {
    const char16_t c = kCharacterList[i];
    if (c < 128) {
      indexes.ascii[c] = static_cast<std::int8_t>(i);
    } else {
      indexes.kana[c - kKanaBlock] = static_cast<std::int8_t>(i);
    }
  }
  return indexes;
}

constexpr bool listIsAsciiOrKana() {
  for (const char16_t c : kCharacterList) {
    if (!(c < 128 || (c >= kKanaBlock && c < kKanaBlock + 192))) return false;
  }
  return true;
}
static_assert(listIsAsciiOrKana());

constexpr CharacterIndexes kIndexes = makeCharacterIndexes();

constexpr std::array<bool, 128> makeCodeCharacters() {
  std::array<bool, 128> used{};
  for (const char16_t c : roleCharacters()) used[c] = true;
  return used;
}

constexpr std::array<bool, 128> kCodeCharacters = makeCodeCharacters();

// The keyword of each rank of the builder's search.
constexpr std::array<Keyword, kBuildKeywordCount> makeKeywordsByRank() {
  std::array<Keyword, kBuildKeywordCount> keywords{};
  for (const KeywordRow& row : kKeywords) {
    if (row.buildRank > 0) keywords[static_cast<size_t>(row.buildRank - 1)] = row.keyword;
  }
  return keywords;
}

constexpr std::array<Keyword, kBuildKeywordCount> kKeywordsByRank = makeKeywordsByRank();

constexpr std::array<std::int8_t, 128> makeDigitValues() {
  std::array<std::int8_t, 128> values{};
  values.fill(-1);
  for (int i = 0; i < kBase; ++i) values[kDigits[i]] = static_cast<std::int8_t>(i);
  return values;
}

constexpr std::array<std::int8_t, 128> kDigitValues = makeDigitValues();

// The place in the character list of each character with a one-character code.
constexpr std::array<std::int8_t, 128> makeShortCodeIndexes() {
  std::array<std::int8_t, 128> indexes{};
  indexes.fill(-1);
  for (size_t i = 0; i < CharacterCodes.size(); ++i) {
    if (CharacterCodes[i].length == 1)
      indexes[CharacterCodes[i].units[0]] = static_cast<std::int8_t>(i);
  }
  return indexes;
}

constexpr std::array<std::int8_t, 128> kShortCodeIndexes = makeShortCodeIndexes();

// The kana codes are the lead and the kana's number among the kana.
constexpr bool kanaCodesAreNumbered() {
  for (size_t i = kPunctuationCount; i < CharacterCodes.size(); ++i) {
    const Code expected = numbered(kKanaLead, static_cast<int>(i) - kPunctuationCount, 3, 0);
    if (CharacterCodes[i].text() != expected.text()) return false;
  }
  return true;
}
static_assert(kanaCodesAreNumbered());

}  // namespace

int characterCodeAt(TextView text, size_t at, size_t& length) {
  const char16_t c = text[at];
  if (c >= 128) return -1;
  if (c == kKanaLead) {
    const int number = numberAt(text, at + 1);
    if (number < 0 || number >= kCharacterCount - kPunctuationCount) return -1;
    length = 3;
    return kPunctuationCount + number;
  }
  length = 1;
  return kShortCodeIndexes[c];
}

int characterIndex(char16_t c) {
  if (c < 128) return kIndexes.ascii[c];
  if (c >= kKanaBlock && c < kKanaBlock + 192) return kIndexes.kana[c - kKanaBlock];
  return -1;
}

bool isCodeCharacter(char16_t c) { return c < 128 && kCodeCharacters[c]; }

int code::numberAt(TextView text, size_t at) {
  if (at + 2 > text.size() || text[at] >= 128 || text[at + 1] >= 128) return -1;
  const int high = kDigitValues[text[at]];
  const int low = kDigitValues[text[at + 1]];
  return high < 0 || low < 0 ? -1 : high * kBase + low;
}

int keywordCodeAtStart(TextView line) {
  if (line.empty() || line[0] != kKeywordLead) return -1;
  const int rank = numberAt(line, 1);
  if (rank < 0 || rank >= kBuildKeywordCount) return -1;
  const TextView expected = KeywordCodes[static_cast<size_t>(rank)].text();
  if (line.compare(0, expected.size(), expected) != 0) return -1;
  return static_cast<int>(kKeywordsByRank[static_cast<size_t>(rank)]);
}

}  // namespace wendro
