// Paths as programs write them, turned into paths of this platform.
#pragma once

#include <string>

#include "core/Text.h"

namespace wendro {

// Both "\" and "/" separate; the result is UTF-8. The Windows directory at the start of
// a path is kept as it stands: it is this platform's own name of a folder, in which a "\"
// is a character of a name. When the path does not
// exist as written, each of its parts is matched without regard to letter
// case (the exact name wins, else the first in sorted order).
std::string nativePath(const Text& path);

// The Windows directory: WENDRO_WINDIR, else $XDG_DATA_HOME/wendro, else
// ~/.local/share/wendro, whole and without a trailing "/".
std::string windowsDirectoryNative();

// A native path back as text, with "/" separators.
Text textFromNative(const std::string& path);

// The folder that holds [native]: "." for a bare name, "/" for a name in the
// root.
std::string folderOfNative(const std::string& native);

// The running program's own file, as the system knows it; empty when it cannot tell.
std::string executablePath();

}  // namespace wendro
