// MakeExecutable: the name, the folder, the copies and the messages of a build.
#include "standalone/MakeExecutable.h"

#include <optional>
#include <vector>

#include "core/Failure.h"
#include "engine/CatchFailure.h"
#include "engine/ErrorReporter.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "engine/ProgramStore.h"
#include "host/GuiParts.h"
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

struct FileCopy {
  Text source;
  Text target;
};

// What a built program takes from beside the builder: the runtime as NAME.exe, and the
// windowed and sound parts, which it loads from beside itself only, so that its folder runs
// wherever it is moved.
std::vector<FileCopy> shippedFiles(const Text& builderFolder, const Text& folder,
                                   const Text& name) {
  std::vector<FileCopy> shipped = {
      {inFolder(builderFolder, message::kRuntimeFile), inFolder(folder, name + u".exe")}};
  for (const char* part : kPartFiles) {
    shipped.push_back({inFolder(builderFolder, ascii(part)), inFolder(folder, ascii(part))});
  }
  return shipped;
}

// The message for the first shipped file that is missing; the system's own for the runtime.
std::optional<Text> missingShippedFile(FileSystem& files, const std::vector<FileCopy>& shipped) {
  for (const FileCopy& file : shipped) {
    if (files.findFirstFile(file.source)) continue;
    const size_t slash = file.source.find_last_of(u'/');
    return Text(message::kRequiredFile) + file.source.substr(slash + 1) +
           Text(message::kRequiredFileTail);
  }
  return std::nullopt;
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
  const std::optional<Text> encoded = encodedText(editorText, files, dialogs);
  if (!encoded) return false;
  const Text name = builtName(currentPath);
  const Text folder = inFolder(buildFolder, name);
  const std::vector<FileCopy> shipped = shippedFiles(files.programFolder(), folder, name);
  // The store is held from the write of the encoded program to its copy, so that a run or a
  // build started meanwhile cannot put its own program in between; the messages come once
  // it is given up.
  ProgramStore store(files, dialogs);
  std::optional<Text> storeProblem;
  std::optional<Text> missing;
  std::optional<Text> copyProblem;
  {
    const auto held = store.hold();
    storeProblem = store.writeHeld(*encoded);
    // Every file the program takes must be there, and the runtime file a whole program, before
    // anything is made: an empty or half-copied one would be built into a program that cannot
    // start.
    if (!storeProblem) {
      missing = missingShippedFile(files, shipped);
      if (!missing && !isCompleteExecutable(files, shipped.front().source)) {
        missing = Text(message::kRuntimeMissing);
      }
    }
    // 3, 4. A folder that exists already is used as it is.
    std::optional<int> notMade;
    if (!storeProblem && !missing) {
      catchFailure([&] { files.makeDirectory(folder); }, [&](int number) { notMade = number; });
    }
    // 5. The runtime as NAME.exe and the parts, the program store as NAME.rdf.
    std::vector<FileCopy> copies = shipped;
    copies.push_back({store.path(), inFolder(folder, name + u".rdf")});
    for (const FileCopy& copy : copies) {
      if (storeProblem || missing || copyProblem) break;
      catchFailure([&] { files.copyFile(copy.source, copy.target); },
                   [&](int number) {
                     // A copy into a folder that could not be made finds no folder: the reason
                     // is the folder's.
                     const bool noFolder =
                         number == failure::kFileNotFound || number == failure::kPathNotFound;
                     copyProblem = folder + Text(message::kFolderNotWritten) + u"\r" +
                                   reason(notMade && noFolder ? *notMade : number);
                   });
    }
  }
  if (storeProblem) {
    store.show(*storeProblem);
    return false;
  }
  if (missing) {
    show(dialogs, *missing, message::kEditorTitle);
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
