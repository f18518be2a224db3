// The items of a data file, as readfile reads them.
#include <gtest/gtest.h>

#include "commands/DataItems.h"

namespace wendro {
namespace {

std::vector<Text> items(TextView text) {
  DataItems reader(text);
  std::vector<Text> out;
  Text item;
  while (reader.next(item)) out.push_back(item);
  return out;
}

TEST(DataItems, ItemRules) {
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
  };
  for (const auto& c : cases) EXPECT_EQ(items(c.file), c.items) << toUtf8(c.file);
}

}  // namespace
}  // namespace wendro
