// The command table's keywords, in search order.
#pragma once

#include <array>

#include "host/Text.h"

namespace wendro {

// One entry per keyword of the command table, in the order in which the
// dispatcher searches the line.
enum class Keyword : unsigned char {
  Drwline,
  Drwbox,
  Drwcircle,
  Msg,
  If,
  Reboot,
  Down,
  Bell,
  End,
  Execute,
  Change,
  Copy,
  Showtext,
  Hidetext,
  Playmidi,
  Stopmidi,
  Playwave,
  Stopwave,
  Settext,
  Movetext,
  Inputwait,
  Setpic,
  Showpic,
  Hidepic,
  Movepic,
  Clearpic,
  Centerpic,
  Centertext,
  Delete,
  Drive,
  Chdir,
  Mkdir,
  Timer,
  Screen,
  Folder,
  Restart,
  Clearall,
  Breakpoint,
  Inputbox,
  Readfile,
  Ynbox,
  Random,
  Erase,
  Month,
  Day,
  Year,
  Minute,
  Second,
  Hour,
  Filesrc,
  Strlen,
  Go,
  Pointscr,
  Writescr,
  Scrfont,
  Cmper,
  Scrstate,
  Movescr,
  Scrsize,
  Loadpic,
  Printpic,
  Scrfcolor,
  Assign,
  Add,
  Subtract,
  Multiply,
  Divide,
};

inline constexpr int kKeywordCount = 67;

// The keyword texts, lower case, in search order (index = Keyword).
extern const std::array<TextView, kKeywordCount> kKeywordTexts;

// The first keyword of the table that [lowerLine] contains, or -1.
int findKeyword(TextView lowerLine);

}  // namespace wendro
