// The file, folder and process statements: copy, delete, drive, chdir,
// mkdir, folder, filesrc, execute and change.
#include "commands/FileCommands.h"

#include "engine/Engine.h"
#include "engine/Skeleton.h"
#include "host/FileSystem.h"
#include "host/Processes.h"

namespace wendro {
namespace {

// Restores the written case and cuts the one path or command line of the
// statement, unescaped, into ParamText 1.
const Text& cutTextParameter(RunState& state) {
  takeTextParameters(state, 1);
  return state.ParamText[1];
}

// copy(source,target): an existing target is replaced.
void copyToTarget(Engine& engine) {
  RunState& state = engine.state();
  takeTextParameters(state, 2);
  engine.host().files.copyFile(state.ParamText[1], state.ParamText[2]);
}

// delete(path): read-only and hidden files are deleted too.
void deleteNamedFile(Engine& engine) {
  engine.host().files.deleteFile(cutTextParameter(engine.state()));
}

// drive(text): only the first character names the drive; the statement is
// read in lower case and not unescaped.
void changeCurrentDrive(Engine& engine) {
  RunState& state = engine.state();
  ResetScratch(state);
  cutSingleParameter(state);
  const Text& parameter = state.ParamText[1];
  engine.host().files.changeDrive(parameter.substr(0, 1));
}

void changeCurrentFolder(Engine& engine) {
  engine.host().files.changeDirectory(cutTextParameter(engine.state()));
}

void makeFolder(Engine& engine) {
  engine.host().files.makeDirectory(cutTextParameter(engine.state()));
}

void openFolderWindow(Engine& engine) {
  engine.host().processes.openFolder(cutTextParameter(engine.state()));
}

// filesrc(v,pattern): v becomes "y" when an ordinary file matches. The letter
// keeps its written case, and a letter that names no variable fails only
// after the search.
void searchForFile(Engine& engine) {
  RunState& state = engine.state();
  takeTextParameters(state, 2);
  const int slot = VariableIndex(state.ParamText[1]);
  const bool found = engine.host().files.findFirstFile(state.ParamText[2]);
  storeVariable(state, slot, found ? u"y" : u"n");
}

// execute(command): starts the program and goes on at once.
void startProgram(Engine& engine) {
  engine.host().processes.start(cutTextParameter(engine.state()), StartWindow::Normal);
}

// change(command): hands over to another program. Reached only where the
// statement is carried out; the running program ends without its end-of-run
// clean-up once the new one has started.
void handOverToProgram(Engine& engine) {
  engine.host().processes.start(cutTextParameter(engine.state()), StartWindow::Normal);
  engine.host().processes.exitNow(0);
}

const CommandSpec kCommands[] = {
    {Keyword::Execute, startProgram},     {Keyword::Change, handOverToProgram},
    {Keyword::Copy, copyToTarget},        {Keyword::Delete, deleteNamedFile},
    {Keyword::Drive, changeCurrentDrive}, {Keyword::Chdir, changeCurrentFolder},
    {Keyword::Mkdir, makeFolder},         {Keyword::Folder, openFolderWindow},
    {Keyword::Filesrc, searchForFile},
};

}  // namespace

void installFileCommands(Engine& engine) { engine.install(kCommands); }

}  // namespace wendro
