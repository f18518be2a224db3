// Matching file names against patterns with the wildcards * and ?.
#pragma once

#include "core/Text.h"

namespace wendro {

// True when [name] matches [pattern] without regard to letter case: "*"
// stands for any run of characters, "?" for exactly one. A pattern that ends
// in ".*" also matches names without an extension, so "*.*" matches every
// name, as it did on the original platform.
bool matchesNamePattern(TextView name, TextView pattern);

// True when [text] holds "*" or "?".
bool hasWildcard(TextView text);

}  // namespace wendro
