// The libraries that a bundled folder's toolkit plug-ins need, loaded before the toolkit
// starts.
#pragma once

namespace wendro {

// Loads, by soname, each library that the program folder's plugins/libraries names, so that
// the plug-ins the toolkit opens by their paths find them loaded. Called from the windowed
// part, whose own search path (lib/ beside it) finds them. Nothing is done without the file.
void loadPluginLibraries();

}  // namespace wendro
