// Start-up of the editor: the command line, the splash, the runtime file, the editor window.
#pragma once

#include "core/Text.h"
#include "editor/ExecutableBuilder.h"
#include "host/FileDialogs.h"
#include "host/Host.h"

namespace wendro {

struct EditorStart {
  Host& host;
  FileDialogs& fileDialogs;
  ExecutableBuilder& builder;
  // Menu commands come from standard input: no one can see the windows.
  bool commandsFromInput = false;
  // The recovery copies that editors no longer running left are offered at start.
  bool offerRecovery = false;
};

// Runs the editor on [commandLine] (the program's arguments joined by one blank) until it
// ends; gives the process's exit status: 0 after the window closed, 1 when start-up refused
// the command line or found no runtime file.
int StartEditor(const Text& commandLine, const EditorStart& start);

}  // namespace wendro
