// The system's code page: what CP932 bytes read as, and what text writes as.
#include <gtest/gtest.h>

#include "host/Cp932.h"

namespace wendro {
namespace {

TEST(Cp932, DecodesJapaneseAndKeepsGoingPastBadBytes) {
  const struct {
    std::string bytes;
    Text text;
  } cases[] = {
      {"abc", u"abc"},
      {"\x93\xfa\x96\x7b", u"日本"},
      {"\xb1\xb2", u"ｱｲ"},   // half-width katakana are one byte each
      {"\x5c\x7e", u"\\~"},  // CP932 keeps backslash and tilde
      {"a\x80"
       "b",
       u"a\uFFFD"
       u"b"},                      // a byte that starts no character
      {"a\x93", u"a\uFFFD"},       // a lead byte at the end of the text
      {"\x93\x20x", u"\uFFFD x"},  // a lead byte without its trail byte
      {std::string("a\0b", 3), Text(u"a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeCp932(c.bytes), c.text) << c.bytes;
}

TEST(Cp932, EncodesAndReportsTheFirstCharacterItCannotHold) {
  std::optional<size_t> unmappable;
  EXPECT_EQ(encodeCp932(u"日本ｱ\\", &unmappable), "\x93\xfa\x96\x7b\xb1\x5c");
  EXPECT_FALSE(unmappable.has_value());
  EXPECT_EQ(encodeCp932(u"a\u00e9b\U0001F600c", &unmappable), "a?b?c");
  ASSERT_TRUE(unmappable.has_value());
  EXPECT_EQ(*unmappable, 1u);
  EXPECT_EQ(decodeCp932(encodeCp932(u"ﾊﾟﾗﾒｰﾀ、行目")), u"ﾊﾟﾗﾒｰﾀ、行目");
}

}  // namespace
}  // namespace wendro
