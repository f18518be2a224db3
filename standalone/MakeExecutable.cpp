// MakeExecutable: the name, the folder, the copies and the messages of a build.
#include "standalone/MakeExecutable.h"

#include <optional>

#include "engine/ErrorReporter.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/ProgramStore.h"
#include "standalone/Encoder.h"
#include "standalone/StandaloneMessages.h"

namespace wendro {
namespace {

bool usable(TextView name) { return !name.empty() && name != u"." && name != u".."; }

Text inFolder(const Text& folder, TextView name) {
  Text path = folder;
  if (path.empty() || (path.back() != u'/' && path.back() != u'\\')) path += u'/';
  path += name;
  return path;
}

// Why a copy failed, in the words of the system's failure messages.
Text reason(int number) {
  if (const auto known = editorMessageText(number)) return Text(*known);
  return numberText(static_cast<long>(number)) + Text(message::kFallbackTail);
}

void show(Dialogs& dialogs, const Text& text, TextView title) {
  dialogs.messageBox(text, Text(title), Buttons::Ok, Icon::None, Answer::Ok);
}

}  // namespace

Text builtName(TextView currentPath) {
  const size_t separator = currentPath.find_last_of(u"/\\");
  const TextView file =
      separator == TextView::npos ? currentPath : currentPath.substr(separator + 1);
  const TextView name = file.size() > 4 ? file.substr(0, file.size() - 4) : TextView();
  if (usable(name)) return Text(name);
  const size_t dot = file.rfind(u'.');
  const TextView stem = dot == TextView::npos ? file : file.substr(0, dot);
  return usable(stem) ? Text(stem) : Text(u"program");
}

bool MakeExecutable(const Text& currentPath, const Text& editorText, const Text& buildFolder,
                    FileSystem& files, Dialogs& dialogs) {
  // 2. The text as it stands, saved or not.
  if (!EncodeProgram(editorText, files, dialogs)) return false;
  // 3, 4. A folder that exists already is used as it is.
  const Text name = builtName(currentPath);
  const Text folder = inFolder(buildFolder, name);
  std::optional<int> notMade;
  try {
    files.makeDirectory(folder);
  } catch (const Failure& f) {
    notMade = f.number;
  }
  // 5. The runtime as NAME.exe, the program store as NAME.rdf.
  const Text runtime = inFolder(files.programFolder(), kRuntimeFile);
  if (!files.findFirstFile(runtime)) {
    show(dialogs, Text(message::kRuntimeMissing), message::kEditorTitle);
    return false;
  }
  const struct {
    Text source;
    Text target;
  } copies[] = {
      {runtime, inFolder(folder, name + u".exe")},
      {ProgramStore(files, dialogs).path(), inFolder(folder, name + u".rdf")},
  };
  for (const auto& copy : copies) {
    try {
      files.copyFile(copy.source, copy.target);
    } catch (const Failure& f) {
      // A copy into a folder that could not be made finds no folder: the reason is the
      // folder's.
      const bool noFolder =
          f.number == failure::kFileNotFound || f.number == failure::kPathNotFound;
      show(dialogs,
           folder + Text(message::kFolderNotWritten) + u"\r" +
               reason(notMade && noFolder ? *notMade : f.number),
           message::kEditorTitle);
      return false;
    }
  }
  // 6.
  show(dialogs,
       Text(message::kBuiltFolder) + folder + u"\r" + Text(message::kBuiltProgram) + name +
           u".exe\r" + Text(message::kBuildDone),
       message::kBuildTitle);
  return true;
}

}  // namespace wendro
