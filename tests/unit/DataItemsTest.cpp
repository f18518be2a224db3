// The items of a data file, as readfile reads them.
#include <gtest/gtest.h>

#include "commands/DataItems.h"
#include "fake/FakeHost.h"
#include "unit/FailureOf.h"

namespace wendro::testing {
namespace {

using testing_support::failureOf;

// Collects the items until next returns false. The default bound of 100 is longer than any item or
// line in the cases that are not about length.
std::vector<Text> items(TextView text, size_t maximumItem = 100) {
  TextLines lines{Text(text)};
  DataItems reader(lines, maximumItem);
  std::vector<Text> out;
  Text item;
  while (reader.next(item)) out.push_back(item);
  return out;
}

TEST(DataItems, ItemRules) {
  // Blanks before an unquoted item are dropped. A comma at a line end still opens an item, so
  // "a,\r\nb" gives a, an empty item and b, while empty lines between a and b give none.
  const struct {
    const char16_t* file;
    std::vector<Text> items;
  } cases[] = {
      {u"10,\"x,y\",20\r\n", {u"10", u"x,y", u"20"}},
      {u"a,b\r\nc\r\n", {u"a", u"b", u"c"}},
      {u"a\rb\nc", {u"a", u"b", u"c"}},
      {u"  a,   b  ,c", {u"a", u"b", u"c"}},
      {u"a,,b", {u"a", u"", u"b"}},
      {u"a,\r\nb", {u"a", u"", u"b"}},
      {u"a\r\n\r\n\r\nb", {u"a", u"b"}},
      {u"\"q\" tail,next", {u"q", u"next"}},
      {u"\"open", {u"open"}},
      {u"\"\",x", {u"", u"x"}},
      {u"", {}},
      {u"\r\n  \r\n", {}},
      {u"日本,語", {u"日本", u"語"}},
      {u"\"two\r\nlines\",x\r\ny", {u"two\r\nlines", u"x", u"y"}},
      {u"\"open\r\nto the end", {u"open\r\nto the end"}},
  };
  for (const auto& c : cases) EXPECT_EQ(items(c.file), c.items) << toUtf8(c.file);
}

TEST(DataItems, LinesAreTakenOnlyAsTheItemsNeedThem) {
  TextLines lines{u"a,b\r\nc\r\n\r\nd\r\ne\r\n"};
  DataItems reader(lines, 100);
  Text item;
  ASSERT_TRUE(reader.next(item));
  ASSERT_TRUE(reader.next(item));
  EXPECT_EQ(lines.linesRead, 1);
  ASSERT_TRUE(reader.next(item));
  EXPECT_EQ(item, u"c");
  EXPECT_EQ(lines.linesRead, 2);
  ASSERT_TRUE(reader.next(item));
  EXPECT_EQ(item, u"d");
  EXPECT_EQ(lines.linesRead, 4);
}

TEST(DataItems, ItemsAndLinesLongerThanTheBoundFail) {
  EXPECT_EQ(items(u"0123456789,x", 10), (std::vector<Text>{u"0123456789", u"x"}));
  EXPECT_EQ(failureOf([] { items(u"0123456789a,x", 10); }), 7);
  // No line here is over six characters, but the quoted item runs across them: 5 + 2 + 5 is
  // already 12, above 10.
  EXPECT_EQ(failureOf([] { items(u"\"01234\r\n56789\r\nab\",x", 10); }), 7);
  // Lines that have been read are not kept: many empty lines hold nothing.
  Text empty;
  // These line ends come to 2000 characters under a bound of 10.
  for (int i = 0; i < 1000; ++i) empty += u"\r\n";
  EXPECT_EQ(items(empty + u"x", 10), (std::vector<Text>{u"x"}));
}

}  // namespace
}  // namespace wendro::testing
