// The command table's keywords and the search that picks a statement's command.
#include "engine/Keyword.h"

#include <vector>

namespace wendro {

const std::array<TextView, kKeywordCount> kKeywordTexts = {
    u"drwline",  u"drwbox",   u"drwcircle", u"msg",      u"if/",      u"!reboot",   u"!down",
    u"bell",     u"/end",     u"execute",   u"change",   u"copy",     u"showtext",  u"hidetext",
    u"playmidi", u"stopmidi", u"playwave",  u"stopwave", u"settext",  u"movetext",  u"inputwait",
    u"setpic",   u"showpic",  u"hidepic",   u"movepic",  u"clearpic", u"centerpic", u"centertext",
    u"delete",   u"drive",    u"chdir",     u"mkdir",    u"timer",    u"screen",    u"folder",
    u"/restart", u"clearall", u"/bp",       u"inputbox", u"readfile", u"ynbox",     u"random",
    u"erase",    u"month",    u"day",       u"year",     u"minute",   u"second",    u"hour",
    u"filesrc",  u"strlen",   u"go/",       u"pointscr", u"writescr", u"scrfont",   u"cmper",
    u"scrstate", u"movescr",  u"scrsize",   u"loadpic",  u"printpic", u"scrfcolor", u"=",
    u"+",        u"-",        u"*",         u"/",
};

namespace {

// The keywords that start with each ASCII character, in table order, so that
// one scan of the line finds the first keyword of the table: the one with
// the lowest index among all that occur anywhere.
struct KeywordStarts {
  KeywordStarts() {
    for (int k = 0; k < kKeywordCount; ++k) byFirst[kKeywordTexts[k][0]].push_back(k);
  }
  std::array<std::vector<int>, 128> byFirst;
};

const KeywordStarts& keywordStarts() {
  static const KeywordStarts starts;
  return starts;
}

}  // namespace

int findKeyword(TextView lowerLine) {
  const KeywordStarts& starts = keywordStarts();
  int best = kKeywordCount;
  const size_t n = lowerLine.size();
  for (size_t at = 0; at < n; ++at) {
    const char16_t c = lowerLine[at];
    if (c >= 128) continue;
    for (const int k : starts.byFirst[c]) {
      if (k >= best) break;
      const TextView keyword = kKeywordTexts[k];
      // Most candidates differ at their second character already.
      if (keyword.size() > 1 && (at + 1 >= n || lowerLine[at + 1] != keyword[1])) continue;
      if (lowerLine.compare(at, keyword.size(), keyword) == 0) {
        best = k;
        break;
      }
    }
    if (best == 0) break;
  }
  return best == kKeywordCount ? -1 : best;
}

}  // namespace wendro
