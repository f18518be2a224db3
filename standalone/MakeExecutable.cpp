// MakeExecutable: the name, the folder, the copies and the messages of a build.
#include "standalone/MakeExecutable.h"

#include <optional>

#include "engine/ErrorReporter.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/ProgramStore.h"
#include "standalone/Encoder.h"
#include "standalone/RuntimeFile.h"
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
  const std::optional<Text> encoded = encodeProgram(editorText, files, dialogs);
  if (!encoded) return false;
  const Text name = builtName(currentPath);
  const Text folder = inFolder(buildFolder, name);
  const Text runtime = inFolder(files.programFolder(), message::kRuntimeFile);
  // The store is held from the write of the encoded program to its copy, so that a run or a
  // build started meanwhile cannot put its own program in between; the messages come once
  // it is given up.
  ProgramStore store(files, dialogs);
  std::optional<Text> storeProblem;
  bool runtimeMissing = false;
  std::optional<Text> copyProblem;
  {
    const auto held = store.hold();
    storeProblem = store.writeHeld(*encoded);
    // The runtime file must be a whole program before anything is made: an empty or
    // half-copied one would be built into a program that cannot start.
    runtimeMissing = !storeProblem && !isCompleteExecutable(files, runtime);
    // 3, 4. A folder that exists already is used as it is.
    std::optional<int> notMade;
    if (!storeProblem && !runtimeMissing) {
      try {
        files.makeDirectory(folder);
      } catch (const Failure& f) {
        notMade = f.number;
      }
    }
    // 5. The runtime as NAME.exe, the program store as NAME.rdf.
    const struct {
      Text source;
      Text target;
    } copies[] = {
        {runtime, inFolder(folder, name + u".exe")},
        {store.path(), inFolder(folder, name + u".rdf")},
    };
    for (const auto& copy : copies) {
      if (storeProblem || runtimeMissing) break;
      try {
        files.copyFile(copy.source, copy.target);
      } catch (const Failure& f) {
        // A copy into a folder that could not be made finds no folder: the reason is the
        // folder's.
        const bool noFolder =
            f.number == failure::kFileNotFound || f.number == failure::kPathNotFound;
        copyProblem = folder + Text(message::kFolderNotWritten) + u"\r" +
                      reason(notMade && noFolder ? *notMade : f.number);
        break;
      }
    }
  }
  if (storeProblem) {
    store.show(*storeProblem);
    return false;
  }
  if (runtimeMissing) {
    show(dialogs, Text(message::kRuntimeMissing), message::kEditorTitle);
    return false;
  }
  if (copyProblem) {
    show(dialogs, *copyProblem, message::kEditorTitle);
    return false;
  }
  // 6.
  show(dialogs,
       Text(message::kBuiltFolder) + folder + u"\r" + Text(message::kBuiltProgram) + name +
           u".exe\r" + Text(message::kBuildDone),
       message::kBuildTitle);
  return true;
}

}  // namespace wendro
