// The file, folder and process statements: copy, delete, drive, chdir,
// mkdir, folder, filesrc, execute and change.
#pragma once

namespace wendro {

class Engine;

void installFileCommands(Engine& engine);

}  // namespace wendro
