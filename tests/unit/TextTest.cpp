// Conversions between the engine's UTF-16 text and UTF-8.
#include <gtest/gtest.h>

#include "core/Text.h"

namespace wendro {
namespace {

TEST(Utf8, ReadsAndWritesEveryPlaneAndReplacesMalformedBytes) {
  const struct {
    std::string bytes;
    Text text;
  } cases[] = {
      {"abc", u"abc"},
      {"\xe6\x97\xa5\xe6\x9c\xac", u"日本"},
      {"\xf0\x9f\x98\x80", u"\U0001F600"},
      {"\xc3\xa9", u"\u00e9"},
      {"a\x80z", u"a\uFFFDz"},                  // a stray continuation byte
      {"a\xe6\x97", u"a\uFFFD\uFFFD"},          // a sequence cut short
      {"\xc0\xaf", u"\uFFFD\uFFFD"},            // an overlong form
      {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(fromUtf8(c.bytes), c.text) << c.bytes;
  EXPECT_EQ(toUtf8(u"日本\U0001F600\r\x12"), "\xe6\x97\xa5\xe6\x9c\xac\xf0\x9f\x98\x80\r\x12");
  EXPECT_EQ(toUtf8(Text(1, u'\xD800')), "\xef\xbf\xbd");  // an unpaired surrogate
}

}  // namespace
}  // namespace wendro
