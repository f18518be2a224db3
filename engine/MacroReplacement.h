// The replacement of a macro's name by its value in the whole program text.
#pragma once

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

}  // namespace wendro
