// Line expansion: special values, escapes and variable references.
#include "engine/Expander.h"

#include <cstdio>

#include "core/Failure.h"
#include "engine/Numbers.h"
#include "engine/PreparedOperand.h"
#include "host/Clock.h"
#include "host/Windows.h"

namespace wendro {
namespace {

// True when [line] holds a "%" or "$$", the start of every token.
bool mayHoldTokens(const Text& line) {
  // Only a false answer is conclusive. A lone "%" gives true with no token in the line, while a
  // lone "$" does not count, as references are left to ExpandVariables.
  const size_t n = line.size();
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = line[i];
    if (c == u'%' || (c == u'$' && i + 1 < n && line[i + 1] == u'$')) return true;
  }
  return false;
}

// Keeps the last two decimal digits of a value that is not negative: 7 gives "07" and 123 gives
// "23".
Text twoDigits(int value) {
  return Text{static_cast<char16_t>(u'0' + value / 10 % 10),
              static_cast<char16_t>(u'0' + value % 10)};
}

Text randomValue(RunState& state, Host& host) {
  const float r = host.clock.nextRandom();
  // The arithmetic is in single precision, and rounding comes after the base is added: a draw of
  // 0.5 with span 10 and base 1 gives 6.
  const float value =
      r * static_cast<float>(state.RandomSpan) + static_cast<float>(state.RandomBase);
  return plainNumberText(static_cast<long>(roundToInteger(value)));
}

Text pixels(double twips, double twipsPerPixel) {
  // The quotient is narrowed to single precision before it becomes text; 15360 twips at 15 per
  // pixel give 1024.
  const float value = static_cast<float>(twips) / static_cast<float>(twipsPerPixel);
  return numberText(static_cast<double>(value));
}

// The value of token row [row] of the table below.
Text valueOfToken(int row, RunState& state, Host& host) {
  // The case numbers are indexes into kTokens, counted from 0, so reordering the table means
  // renumbering the cases. Escapes give the mark and a digit instead of their own character, so
  // that later rows and passes cannot take that character for the start of another token.
  switch (row) {
    case 0:
      return u"|";
    case 1:
      return Text{kEscapeMark, u'3'};
    case 2:
      return Text{kEscapeMark, u'4'};
    case 3:
      return WindowsDirectory(host);
    case 4:
      return randomValue(state, host);
    case 5:
      return host.files.programFolder();
    case 6:
      return host.files.currentDirectory();
    case 7:
      return u"\r";
    case 8:
      return state.CommandLineText;
    case 9:
      return pixels(host.windows.screenWidthTwips(), host.windows.twipsPerPixelX());
    case 10:
      return pixels(host.windows.screenHeightTwips(), host.windows.twipsPerPixelY());
    case 11: {
      const LocalTime t = host.clock.now();
      return twoDigits(t.hour) + u":" + twoDigits(t.minute) + u":" + twoDigits(t.second);
    }
    case 12: {
      const LocalTime t = host.clock.now();
      char buffer[16];
      // The remainder keeps the year within four digits, which fit the buffer with their closing
      // NUL.
      std::snprintf(buffer, sizeof buffer, "%04d", t.year % 10000);
      return twoDigits(t.month) + u"-" + twoDigits(t.day) + u"-" + ascii(buffer);
    }
    case 13:
      return Text{kEscapeMark, u'0'};
    case 14:
      return Text{kEscapeMark, u'2'};
    default:
      return Text{kEscapeMark, u'1'};
  }
}

// The tokens in the order a pass looks for them. After rows 5 (%r) and 9
// (%m) a pass ends when nothing that could match is left.
constexpr TextView kTokens[] = {u"%i", u"$$", u"%%", u"%w", u"%r", u"%a", u"%c", u"%n",
                                u"%m", u"%x", u"%y", u"%t", u"%d", u"%(", u"%,", u"%)"};
// Must equal the number of entries in kTokens, as the loops over rows index the table up to it.
constexpr int kTokenCount = 16;

// The rows of the escapes, which stand for placeholders.
constexpr bool isEscapeRow(int row) { return row == 1 || row == 2 || row >= 13; }

// The variable references, in the order of the letters.
constexpr TextView kReferences[kVariableCount] = {
    u"$a", u"$b", u"$c", u"$d", u"$e", u"$f", u"$g", u"$h", u"$i", u"$j", u"$k", u"$l", u"$m",
    u"$n", u"$o", u"$p", u"$q", u"$r", u"$s", u"$t", u"$u", u"$v", u"$w", u"$x", u"$y", u"$z"};

}  // namespace

Text WindowsDirectory(FileSystem& files) {
  // The NUL cut comes first, so the limit of 144 applies to the real path and not to what follows
  // its end.
  Text directory = files.windowsDirectory();
  const size_t nul = directory.find(u'\0');
  if (nul != Text::npos) directory.resize(nul);
  if (directory.size() > 144) directory.resize(144);
  return directory;
}

// Looks at each pair of characters on its own, so it may answer true too often: "%%w" counts
// because of its "%w", although ExpandLine takes the "%%" first.
bool holdsValueTokens(TextView line) {
  for (size_t at = 0; at + 1 < line.size(); ++at) {
    if (isReference(line, at)) return true;
    if (line[at] != u'%') continue;
    for (int row = 0; row < kTokenCount; ++row) {
      if (!isEscapeRow(row) && line.compare(at, 2, kTokens[row]) == 0) return true;
    }
  }
  return false;
}

// A pass goes through the rows in order and replaces at most the leftmost occurrence of each
// token. Row order therefore decides overlaps: "%%i" becomes "%|", because "%i" is sought before
// "%%". Inserted text is searched too, by the later rows of the same pass and by the next passes.
void ExpandLine(RunState& state, Host& host) {
  Text& line = state.WorkLine;
  if (mayHoldTokens(line)) {
    ExpansionBudget budget(line.size());
    const TokenValue value = [&](int row) { return valueOfToken(row, state, host); };
    for (;;) {
      // Tested before each pass, so a short line that grows beyond 256 characters is handed over
      // with the replacements made so far.
      if (line.size() > kShortLine) {
        runTrackedPasses(line, kTokens, value, budget);
        break;
      }
      bool replaced = false;
      bool finished = false;
      for (int row = 0; row < kTokenCount; ++row) {
        const size_t at = line.find(kTokens[row]);
        if (at != Text::npos) {
          const Text inserted = value(row);
          // Charged before the line changes, with the length it will have: a 10-character line
          // taking a 5-character value is charged as 13. The budget also ends an expansion that
          // feeds itself, such as a command line text that holds "%m".
          budget.replace(line.size() - 2 + inserted.size(), inserted.size());
          line.replace(at, 2, inserted);
          replaced = true;
        }
        // Counted from 0, these are %r and %m. Leaving here changes no text, since the remaining
        // rows could find nothing; "%i%i" ends at row 4 of its second pass.
        if ((row == 4 || row == 8) && !mayHoldTokens(line)) {
          finished = true;
          break;
        }
      }
      if (finished || !replaced) break;
    }
  }
  // Runs even when the block above was skipped, as "$a" alone does not enter it. Coming last, it
  // leaves a "%t" inside a variable's value as written, and "$$a" is already a placeholder
  // followed by "a".
  ExpandVariables(state);
}

namespace {

// When no value that a reference brings in holds a "$", the passes can make
// no new reference, and replacing every reference in one scan from the left
// gives what they give. False, with [line] untouched, otherwise.
bool expandInOneScan(RunState& state) {
  const Text& line = state.WorkLine;
  // Kept between calls for its capacity; the swap at the end hands WorkLine the result and leaves
  // the old buffer here for the next call.
  thread_local Text out;
  out.clear();
  const size_t n = line.size();
  size_t from = 0;
  for (size_t at = line.find(u'$'); at != Text::npos; at = line.find(u'$', at + 1)) {
    if (at + 1 >= n) break;
    const char16_t letter = line[at + 1];
    // A "$" without a letter after it is not copied here; it stays in the stretch from [from] that
    // the next append takes over.
    if (letter < u'a' || letter > u'z') continue;
    // Variables are indexed from 1, so "$a" reads entry 1 and "$z" entry 26.
    const Text& value = state.Variables[letter - u'a' + 1].text();
    if (value.find(u'$') != Text::npos) return false;
    if (out.size() + (at - from) + value.size() > kMaximumLineLength) {
      throw Failure{failure::kOutOfMemory};
    }
    out.append(line, from, at - from);
    out.append(value);
    // With $a as "12", "x$ay" appends "x" and "12" and sets [from] to 3; the final append adds
    // "y".
    from = at + 2;
    ++at;
  }
  if (out.size() + (n - from) > kMaximumLineLength) throw Failure{failure::kOutOfMemory};
  out.append(line, from, Text::npos);
  state.WorkLine.swap(out);
  return true;
}

}  // namespace

void ExpandVariables(RunState& state) {
  Text& line = state.WorkLine;
  if (line.find(u'$') == Text::npos) return;
  if (expandInOneScan(state)) return;
  // Reached when a referenced value itself holds a "$". With $a as "$b" and $b as "x", "$a"
  // becomes "$b" at row 0 and "x" at row 1. A value that refers to itself would go on forever
  // without the budget.
  ExpansionBudget budget(line.size());
  const TokenValue value = [&](int row) { return state.Variables[row + 1].text(); };
  for (;;) {
    if (line.size() > kShortLine) {
      runTrackedPasses(line, kReferences, value, budget);
      return;
    }
    bool replaced = false;
    for (int row = 0; row < kVariableCount; ++row) {
      const size_t at = line.find(kReferences[row]);
      if (at != Text::npos) {
        const Text& inserted = state.Variables[row + 1].text();
        budget.replace(line.size() - 2 + inserted.size(), inserted.size());
        line.replace(at, 2, inserted);
        replaced = true;
      }
      // An early way out at five letters only; with no "$" left the other rows would find nothing,
      // so the result is the same.
      const char16_t letter = kReferences[row][1];
      if ((letter == u'b' || letter == u'd' || letter == u'g' || letter == u'k' ||
           letter == u'r') &&
          line.find(u'$') == Text::npos) {
        return;
      }
    }
    if (!replaced) return;
  }
}

}  // namespace wendro
