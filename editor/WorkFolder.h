// The folder in which the editor keeps what its user makes.
#pragma once

#include "core/Text.h"

namespace wendro {

// The folder the editor takes as its own for the current folder at start, the file dialogs and
// MakeEXE's output, given the folder of its program [programFolder]. That folder itself where
// the editor stands in a folder of its own (a build). An installed editor, whose folder it
// cannot write or which is the lib/wendro of an installation (share/wendro beside lib/), uses
// Wendro/ in the home folder, made at its first start with copies of the installed examples
// and their files. Where that folder cannot be made, the editor's own.
Text editorWorkFolder(const Text& programFolder);

}  // namespace wendro
