// Dialog statements: msg, inputbox, ynbox, and readfile of data files.
#pragma once

namespace wendro {

class Engine;

void installDialogCommands(Engine& engine);

}  // namespace wendro
