// The entry of the reference that F1 opens for a place in the program text.
#pragma once

#include <cstddef>

#include "core/Text.h"
#include "reference/Reference.h"

namespace wendro {

// The entry for the cursor before character [column] (0-based) of the program line [line]: that
// of the keyword around the cursor (the longest keyword of the list, in any letter case, whose
// text holds the character before or after it: "if/", "/back", "!reboot", "=" included), else
// that of the marker or statement that the dispatch takes the line by (takenBy of previewLine);
// null when there is neither.
const reference::Entry* entryAtCursor(TextView line, size_t column);

}  // namespace wendro
