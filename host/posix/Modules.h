// Parts of the program kept in shared objects of their own and loaded when first needed, so
// that a program that never opens a window or plays a sound never loads the toolkit or the
// sound libraries.
#pragma once

#include <string>

namespace wendro {

// The entry [symbol] of the shared object [fileName], loaded from the program's own folder
// only: a built program's folder carries its parts, and no other folder of the machine it was
// built on is looked in. Null, with [problem] set, when it cannot be loaded.
void* loadModuleEntry(const char* fileName, const char* symbol, std::string& problem);

}  // namespace wendro
