// The macro pass: every "##" declaration's name replaced by its value in the whole program
// text, in the order of the declarations.
#pragma once

#include <vector>

#include "core/Text.h"

namespace wendro {

// Replaces the first occurrence of [name] in [text] by [value] and searches
// again from the start, until [name] occurs no more, in one pass over the
// text: [value] must not hold [name], so a new occurrence can only be formed
// with the characters just before a value. Counts each replacement in
// [substitutions]; false, with [text] no longer whole, when they pass
// [maximumSubstitutions] or the text passes [maximumLength].
bool replaceMacro(Text& text, const Text& name, const Text& value, long& substitutions,
                  long maximumSubstitutions, size_t maximumLength);

// Why the macro pass stopped at a declaration.
enum class MacroProblem { None, NoData, Overlap, NoBlank, NoName, Self, Runaway };

struct MacroPassResult {
  MacroProblem problem = MacroProblem::None;
  size_t line = 0;  // the declaration's place in the lines, when there is a problem
};

// The macro pass over [text], whose store lines (as the store read them back) are [lines]:
// for each line holding "##" in order, the first occurrence of the line in the text becomes
// one CR, the declaration after "##" and one more character is cut into a name and a value at
// its first blank, and the name is replaced as replaceMacro replaces it, within the bounds.
// Done in one scan of the text with a table of all the names, whose cost does not grow with
// the number of declarations; where names, values and the text around them interact (a
// value forming a name, names that overlap in the text, a name inside a declaration that
// comes later), one declaration at a time, as replaceMacrosOneByOne does, which gives the
// same in every case. [text] is no longer whole after a problem.
MacroPassResult replaceAllMacros(Text& text, const std::vector<Text>& lines, long& substitutions,
                                 long maximumSubstitutions, size_t maximumLength);

// The macro pass one declaration at a time, each replacing its name in the whole text.
MacroPassResult replaceMacrosOneByOne(Text& text, const std::vector<Text>& lines,
                                      long& substitutions, long maximumSubstitutions,
                                      size_t maximumLength);

}  // namespace wendro
