// Line expansion: special values, escapes and variable references.
#pragma once

#include "engine/RunState.h"
#include "engine/TokenPasses.h"
#include "host/FileSystem.h"
#include "host/Host.h"

namespace wendro {

// The escape placeholder mark; a placeholder is the mark and one digit.
inline constexpr char16_t kEscapeMark = u'\x12';

// Lines up to this length are expanded by searching the whole line for each
// token in every pass; longer ones keep track of their tokens' occurrences
// (runTrackedPasses), so that their work stays linear in their length.
inline constexpr size_t kShortLine = 256;

// Rewrites WorkLine: the special tokens and escapes, then ExpandVariables.
// Throws 6 for a %r value outside 16 bits, and 7 for a line that grows past
// kMaximumLineLength or an expansion that passes its budget of work.
void ExpandLine(RunState& state, Host& host);

// Rewrites WorkLine: $a..$z become the variables' texts. Throws 7 as
// ExpandLine does.
void ExpandVariables(RunState& state);

// True when [line] holds a token whose value takes the place of its two characters as the line
// runs: a special token other than the escapes, or a variable reference. A line without one
// expands to a text that holds the keywords and markers of the line as written, as the
// escapes' placeholders hold no character of a keyword and take none away.
bool holdsValueTokens(TextView line);

// The Windows directory as the platform reports it: at most 144 characters,
// cut at the first NUL.
Text WindowsDirectory(FileSystem& files);
inline Text WindowsDirectory(Host& host) { return WindowsDirectory(host.files); }

}  // namespace wendro
