// The code tables of built programs: a code for each character of the character list, one for
// each keyword that the builder replaces, and the separator that starts each line's record.
// One definition serves the builder and the runtime.
#pragma once

#include <array>
#include <cstdint>

#include "core/Text.h"
#include "engine/Keyword.h"

namespace wendro {

// The characters that the builder replaces by codes, in the order of the list: the six
// punctuation characters, 51 hiragana and 51 katakana.
inline constexpr TextView kCharacterList =
    u"()$,%="
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのは"
    u"ひふへほまみむめもやゆよらりるれろわをんだぢづでど"
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハ"
    u"ヒフヘホマミムメモヤユヨラリルレロワヲンダヂヅデド";
inline constexpr int kCharacterCount = 108;
inline constexpr int kPunctuationCount = 6;

// Codes are made of control characters that program text does not hold and that nothing
// between the builder and the runtime changes: no NUL, tab, CR or LF, no U+0012 (the mark of
// the expansion's escapes), none that text tools take for a line end (U+000B, U+000C, U+001C
// to U+001E) and no U+001A (an old end-of-file mark). Each character has one role, so the first
// character of a code says what it is and no code can form from its neighbours.
namespace code {
// One character each for "(", ")", "$", ",", "%" and "=".
inline constexpr char16_t kPunctuation[kPunctuationCount] = {u'\x01', u'\x02', u'\x03',
                                                             u'\x04', u'\x05', u'\x06'};
// A kana: the lead, then its place among the kana in two digits.
inline constexpr char16_t kKanaLead = u'\x07';
// A keyword: the lead, its place in the builder's search in two digits, then fill up to the
// keyword's length.
inline constexpr char16_t kKeywordLead = u'\x0e';
inline constexpr char16_t kKeywordFill = u'\x7f';
// The line separator: the lead and two digits. The lead stands in no other code.
inline constexpr char16_t kSeparatorLead = u'\x0f';
// The digits of the two-digit numbers, base 11.
inline constexpr int kBase = 11;
inline constexpr char16_t kDigits[kBase] = {u'\x10', u'\x11', u'\x13', u'\x14', u'\x15', u'\x16',
                                            u'\x17', u'\x18', u'\x19', u'\x1b', u'\x1f'};
}  // namespace code

// A code: up to ten characters.
struct Code {
  std::array<char16_t, 10> units{};
  std::uint8_t length = 0;
  constexpr TextView text() const { return TextView(units.data(), length); }
};

namespace code {

constexpr Code numbered(char16_t lead, int number, size_t length, char16_t fill) {
  Code made;
  made.units[0] = lead;
  made.units[1] = kDigits[number / kBase];
  made.units[2] = kDigits[number % kBase];
  for (size_t i = 3; i < length; ++i) made.units[i] = fill;
  made.length = static_cast<std::uint8_t>(length);
  return made;
}

constexpr std::array<Code, kCharacterCount> makeCharacterCodes() {
  std::array<Code, kCharacterCount> codes{};
  for (int i = 0; i < kCharacterCount; ++i) {
    if (i < kPunctuationCount) {
      codes[static_cast<size_t>(i)].units[0] = kPunctuation[i];
      codes[static_cast<size_t>(i)].length = 1;
    } else {
      codes[static_cast<size_t>(i)] = numbered(kKanaLead, i - kPunctuationCount, 3, 0);
    }
  }
  return codes;
}

constexpr std::array<Code, kBuildKeywordCount> makeKeywordCodes() {
  std::array<Code, kBuildKeywordCount> codes{};
  for (const KeywordRow& row : kKeywords) {
    if (row.buildRank == 0) continue;
    codes[static_cast<size_t>(row.buildRank - 1)] =
        numbered(kKeywordLead, row.buildRank - 1, row.text.size(), kKeywordFill);
  }
  return codes;
}

}  // namespace code

// CharacterCodes[i] replaces kCharacterList[i]: one character for a punctuation character,
// three for a kana.
inline constexpr std::array<Code, kCharacterCount> CharacterCodes = code::makeCharacterCodes();

// KeywordCodes[r - 1] replaces the keyword of rank r in the builder's search; each is exactly
// as long as its keyword.
inline constexpr std::array<Code, kBuildKeywordCount> KeywordCodes = code::makeKeywordCodes();

namespace code {
inline constexpr Code kLineSeparator = numbered(kSeparatorLead, 1, 3, 0);

// The two-digit number at [at] of [text], or -1 when no two digits stand there.
int numberAt(TextView text, size_t at);
}  // namespace code

// Starts every record of the encoded file.
inline constexpr TextView LineSeparatorCode = code::kLineSeparator.text();

// The place of [c] in the character list, or -1 for a character that is left as it is.
int characterIndex(char16_t c);

// The place in the character list of the character whose code starts at [at] of [text], with
// the code's [length]; -1 when no character code starts there.
int characterCodeAt(TextView text, size_t at, size_t& length);

// True for a character that some code uses: program text holding one cannot be built.
bool isCodeCharacter(char16_t c);

// The code of [keyword]; only for keywords that the builder replaces.
inline const Code& keywordCode(Keyword keyword) {
  return KeywordCodes[static_cast<size_t>(kKeywords[static_cast<size_t>(keyword)].buildRank - 1)];
}

// The keyword whose code [line] starts with, as its Keyword value; -1 when it starts with none.
int keywordCodeAtStart(TextView line);

}  // namespace wendro
