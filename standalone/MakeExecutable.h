// MakeExecutable: a saved program built into a folder of its own, with a copy of the runtime
// under the program's name and the encoded program beside it.
#pragma once

#include "core/Text.h"
#include "host/Dialogs.h"
#include "host/FileSystem.h"
#include "standalone/StandaloneMessages.h"

namespace wendro {

// The name that the program saved as [currentPath] is built under: its file name (after the
// last "/" or "\") without the last four characters. When that leaves no usable name (nothing,
// "." or ".."), the file name without its extension, or else "program".
Text builtName(TextView currentPath);

// MakeExecutable for the program saved as [currentPath] whose text is [editorText]: encodes
// the text (EncodeProgram), checks that the runtime file of the running program's folder is a
// complete program, then makes the folder [buildFolder]/NAME (or uses it as it is), copies the
// runtime file to NAME.exe, the windowed and sound parts beside it and the program store to
// NAME.rdf in it, and shows the folder and the program made. A runtime file or part that is
// missing, or a runtime file that is not a complete program, is reported by the system's message
// for a required file before anything is made; a copy that fails, with the folder and the
// reason. True when it built.
bool MakeExecutable(const Text& currentPath, const Text& editorText, const Text& buildFolder,
                    FileSystem& files, Dialogs& dialogs);

}  // namespace wendro
