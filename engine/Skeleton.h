// The handler skeleton: what every command handler does with its statement
// before it acts (restore the case, reset the scratch, cut, unescape, convert).
#pragma once

#include "core/Text.h"
#include "engine/RunState.h"

namespace wendro {

// WorkLine := CaseLine.
inline void RestoreCase(RunState& state) { state.WorkLine = state.CaseLine; }

// ScratchPos 1..4 := 1; ParamText 1..3 := empty (entries 4 and 5 keep theirs).
void ResetScratch(RunState& state);

// Cuts [count] (1..5) parameters out of WorkLine into ParamText 1..count: the
// text after the first "(" (all of WorkLine without one), each parameter but
// the last up to the next ",", the last up to the next ")". A missing "," or
// ")" throws 5.
void cutParameters(RunState& state, int count);

// The text between the first "(" and the first ")" after it (the whole
// WorkLine is searched when there is no "("), into ParamText 1. Throws 5.
inline void cutSingleParameter(RunState& state) { cutParameters(state, 1); }

// RestoreCase, ResetScratch, cut [count] parameters and Unescape every one,
// the last first: the skeleton of a statement whose parameters are all text
// in their written case.
void takeTextParameters(RunState& state, int count);

// Turns the escape placeholders back into "(", ")", ",", "$" and "%": at most
// ten of each kind per call.
void Unescape(Text& text);

// 1..26 when [name] is exactly one of the letters a..z, else 0.
int VariableIndex(TextView name);

// Stores [value] in slot [slot]; a slot outside 1..26 throws 9.
void storeVariable(RunState& state, int slot, TextView value);

}  // namespace wendro
