// The command table's keywords and the search that picks a statement's command.
#include "engine/Keyword.h"

namespace wendro {

const std::array<TextView, kKeywordCount> kKeywordTexts = {
    u"drwline",  u"drwbox",    u"drwcircle", u"msg",      u"if/",       u"!reboot",
    u"!down",    u"bell",      u"/end",      u"execute",  u"change",    u"copy",
    u"showtext", u"hidetext",  u"playmidi",  u"stopmidi", u"playwave",  u"stopwave",
    u"settext",  u"movetext",  u"inputwait", u"setpic",   u"showpic",   u"hidepic",
    u"movepic",  u"clearpic",  u"centerpic", u"centertext", u"delete",  u"drive",
    u"chdir",    u"mkdir",     u"timer",     u"screen",   u"folder",    u"/restart",
    u"clearall", u"/bp",       u"inputbox",  u"readfile", u"ynbox",     u"random",
    u"erase",    u"month",     u"day",       u"year",     u"minute",    u"second",
    u"hour",     u"filesrc",   u"strlen",    u"go/",      u"pointscr",  u"writescr",
    u"scrfont",  u"cmper",     u"scrstate",  u"movescr",  u"scrsize",   u"loadpic",
    u"printpic", u"scrfcolor", u"=",         u"+",        u"-",         u"*",
    u"/",
};

int findKeyword(TextView lowerLine) {
  for (int k = 0; k < kKeywordCount; ++k) {
    if (lowerLine.find(kKeywordTexts[k]) != TextView::npos) return k;
  }
  return -1;
}

}  // namespace wendro
