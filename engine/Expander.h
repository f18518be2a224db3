// Line expansion: special values, escapes and variable references.
#pragma once

#include "engine/RunState.h"
#include "host/Host.h"

namespace wendro {

// The escape placeholder mark; a placeholder is the mark and one digit.
inline constexpr char16_t kEscapeMark = u'\x12';

// Bounds on one expansion, so that a value that regenerates its own token
// fails its line instead of running on or growing without end: the line's
// length, and the work of all passes (each pass costs the line's length and
// a little more).
inline constexpr size_t kMaximumLineLength = 1 << 20;
inline constexpr size_t kExpansionBudget = 8 << 20;
inline constexpr size_t kPassCost = 256;

// Rewrites WorkLine: the special tokens and escapes, then ExpandVariables.
// Throws 6 for a %r value outside 16 bits and 7 for a runaway expansion.
void ExpandLine(RunState& state, Host& host);

// Rewrites WorkLine: $a..$z become the variables' texts. Throws 7 for a
// runaway expansion.
void ExpandVariables(RunState& state);

// The Windows directory as the platform reports it: at most 144 characters,
// cut at the first NUL.
Text WindowsDirectory(FileSystem& files);
inline Text WindowsDirectory(Host& host) { return WindowsDirectory(host.files); }

}  // namespace wendro
