// Comparing file names without regard to letter case, as the original
// platform compared them.
#pragma once

#include "core/Text.h"

namespace wendro {

// [name] with every capital letter that has a small form replaced by it: the
// Latin letters (also the full-width ones), Latin-1, Greek and Cyrillic.
Text foldLetterCase(TextView name);

}  // namespace wendro
