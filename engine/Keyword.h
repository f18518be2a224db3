// The keywords of the language: each keyword's text and statement, stated once, with the two
// orders in which lines are searched for them.
#pragma once

#include <array>
#include <cstdint>

#include "core/Text.h"

namespace wendro {

// One entry per keyword: the statements of the command table in the order in which the
// editor's dispatch searches a line, then the block and loop markers, which the dispatch tests
// before the command table.
enum class Keyword : unsigned char {
  // clang-format off
  Drwline, Drwbox, Drwcircle, Msg, If, Reboot, Down, Bell, End, Execute,
  Change, Copy, Showtext, Hidetext, Playmidi, Stopmidi, Playwave, Stopwave, Settext, Movetext,
  Inputwait, Setpic, Showpic, Hidepic, Movepic, Clearpic, Centerpic, Centertext, Delete, Drive,
  Chdir, Mkdir, Timer, Screen, Folder, Restart, Clearall, Breakpoint, Inputbox, Readfile,
  Ynbox, Random, Erase, Month, Day, Year, Minute, Second, Hour, Filesrc,
  Strlen, Go, Pointscr, Writescr, Scrfont, Cmper, Scrstate, Movescr, Scrsize, Loadpic,
  Printpic, Scrfcolor, Assign, Add, Subtract, Multiply, Divide,
  Back, Endif, Elseif, Elseall,
  // clang-format on
};

// Entries of the command table (the statements): Keyword values 0 to 66.
inline constexpr int kStatementCount = 67;
// Every keyword, markers included.
inline constexpr int kKeywordCount = 71;
// Keywords that the builder replaces by codes.
inline constexpr int kBuildKeywordCount = 65;

struct KeywordRow {
  Keyword keyword;
  TextView text;     // lower case, as searched
  int dispatchRank;  // 1..67: place in the editor's command table; 0: a marker, not in it
  int buildRank;     // 1..65: place in the builder's search; 0: not replaced by a code
};

// The one table of keywords, in Keyword order.
inline constexpr std::array<KeywordRow, kKeywordCount> kKeywords = {{
    {Keyword::Drwline, u"drwline", 1, 5},
    {Keyword::Drwbox, u"drwbox", 2, 10},
    {Keyword::Drwcircle, u"drwcircle", 3, 6},
    {Keyword::Msg, u"msg", 4, 62},
    {Keyword::If, u"if/", 5, 63},
    {Keyword::Reboot, u"!reboot", 6, 32},
    {Keyword::Down, u"!down", 7, 51},
    {Keyword::Bell, u"bell", 8, 58},
    {Keyword::End, u"/end", 9, 59},
    {Keyword::Execute, u"execute", 10, 33},
    {Keyword::Change, u"change", 11, 40},
    {Keyword::Copy, u"copy", 12, 60},
    {Keyword::Showtext, u"showtext", 13, 19},
    {Keyword::Hidetext, u"hidetext", 14, 20},
    {Keyword::Playmidi, u"playmidi", 15, 21},
    {Keyword::Stopmidi, u"stopmidi", 16, 22},
    {Keyword::Playwave, u"playwave", 17, 23},
    {Keyword::Stopwave, u"stopwave", 18, 24},
    {Keyword::Settext, u"settext", 19, 34},
    {Keyword::Movetext, u"movetext", 20, 25},
    {Keyword::Inputwait, u"inputwait", 21, 13},
    {Keyword::Setpic, u"setpic", 22, 41},
    {Keyword::Showpic, u"showpic", 23, 35},
    {Keyword::Hidepic, u"hidepic", 24, 36},
    {Keyword::Movepic, u"movepic", 25, 37},
    {Keyword::Clearpic, u"clearpic", 26, 27},
    {Keyword::Centerpic, u"centerpic", 27, 12},
    {Keyword::Centertext, u"centertext", 28, 11},
    {Keyword::Delete, u"delete", 29, 43},
    {Keyword::Drive, u"drive", 30, 52},
    {Keyword::Chdir, u"chdir", 31, 53},
    {Keyword::Mkdir, u"mkdir", 32, 54},
    {Keyword::Timer, u"timer", 33, 55},
    {Keyword::Screen, u"screen", 34, 45},
    {Keyword::Folder, u"folder", 35, 46},
    {Keyword::Restart, u"/restart", 36, 15},
    {Keyword::Clearall, u"clearall", 37, 17},
    {Keyword::Breakpoint, u"/bp", 38, 0},
    {Keyword::Inputbox, u"inputbox", 39, 18},
    {Keyword::Readfile, u"readfile", 40, 16},
    {Keyword::Ynbox, u"ynbox", 41, 49},
    {Keyword::Random, u"random", 42, 44},
    {Keyword::Erase, u"erase", 43, 50},
    {Keyword::Month, u"month", 44, 56},
    {Keyword::Day, u"day", 45, 64},
    {Keyword::Year, u"year", 46, 61},
    {Keyword::Minute, u"minute", 47, 39},
    {Keyword::Second, u"second", 48, 42},
    {Keyword::Hour, u"hour", 49, 57},
    {Keyword::Filesrc, u"filesrc", 50, 28},
    {Keyword::Strlen, u"strlen", 51, 47},
    {Keyword::Go, u"go/", 52, 65},
    {Keyword::Pointscr, u"pointscr", 53, 9},
    {Keyword::Writescr, u"writescr", 54, 8},
    {Keyword::Scrfont, u"scrfont", 55, 29},
    {Keyword::Cmper, u"cmper", 56, 48},
    {Keyword::Scrstate, u"scrstate", 57, 26},
    {Keyword::Movescr, u"movescr", 58, 30},
    {Keyword::Scrsize, u"scrsize", 59, 31},
    {Keyword::Loadpic, u"loadpic", 60, 38},
    {Keyword::Printpic, u"printpic", 61, 7},
    {Keyword::Scrfcolor, u"scrfcolor", 62, 14},
    {Keyword::Assign, u"=", 63, 0},
    {Keyword::Add, u"+", 64, 0},
    {Keyword::Subtract, u"-", 65, 0},
    {Keyword::Multiply, u"*", 66, 0},
    {Keyword::Divide, u"/", 67, 0},
    {Keyword::Back, u"/back", 0, 1},
    {Keyword::Endif, u"/endif", 0, 2},
    {Keyword::Elseif, u"/elseif", 0, 3},
    {Keyword::Elseall, u"/elseall", 0, 4},
}};

inline constexpr TextView keywordText(Keyword keyword) {
  return kKeywords[static_cast<size_t>(keyword)].text;
}

// The statement of the command table that the editor's dispatch picks for [lowerLine]: the
// first keyword of the table contained anywhere in it, as its Keyword value; -1 for none.
int findKeyword(TextView lowerLine);

// Block and loop markers that the dispatch tests before the command table.
enum Marker : std::uint8_t {
  kMarkEndif = 1,
  kMarkElseif = 2,
  kMarkElseall = 4,
  kMarkBack = 8,
};

// The marker of [keyword]; 0 for a keyword that is no marker.
std::uint8_t markerOf(Keyword keyword);

// The markers contained anywhere in [lowerLine].
std::uint8_t findMarkers(TextView lowerLine);

// The keyword that the builder picks for [lowerLine]: the first of its search order contained
// anywhere in it; -1 for none.
int findBuildKeyword(TextView lowerLine);

}  // namespace wendro
