// The stand-alone runtime's start-up.
#include "standalone/Runtime.h"

#include <optional>
#include <vector>

#include "commands/Commands.h"
#include "core/Failure.h"
#include "engine/Engine.h"
#include "host/FileSystem.h"
#include "host/Processes.h"
#include "standalone/Decoder.h"
#include "standalone/RuntimePolicy.h"
#include "standalone/StandaloneMessages.h"

namespace wendro {
namespace {

// The encoded text of [path]: its lines joined with CR LF; nothing when it cannot be read.
std::optional<Text> readEncoded(FileSystem& files, const Text& path) {
  std::vector<Text> lines;
  try {
    lines = files.readLines(path);
  } catch (const Failure&) {
    return std::nullopt;
  }
  Text encoded;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) encoded += u"\r\n";
    encoded += lines[i];
  }
  return encoded;
}

void showEndedByError(Host& host, const Text& text) {
  host.dialogs.messageBox(text, Text(message::kEndedByErrorTitle), Buttons::Ok, Icon::None,
                          Answer::Ok);
}

}  // namespace

int RunBuiltProgram(Host& host) {
  FileSystem& files = host.files;
  // 1. The runtime's own folder is the current folder; the encoded program is found by its
  // full path whether or not that succeeds.
  const Text folder = files.programFolder();
  try {
    files.changeDirectory(folder);
  } catch (const Failure&) {
  }
  // 2, 3. The encoded program of the runtime's own name.
  const Text name = files.programName();
  const std::optional<Text> encoded = readEncoded(files, folder + u"/" + name + u".rdf");
  if (!encoded) {
    showEndedByError(host, Text(message::kRequiredFile) + name + Text(message::kNotFound));
    return 1;
  }
  // 5. Decoded; a file that no build wrote is not run.
  const std::optional<Text> program = DecodeProgram(*encoded);
  if (!program) {
    showEndedByError(host, name + Text(message::kDamaged));
    return 1;
  }
  // 4, 6. Run as the editor runs its store, under the runtime's policy. There are no error
  // modes: a failure that the line-level report shows stops the program too.
  PlainFrontend frontend;
  Engine engine = makeEngine(host, frontend, runtimePolicy());
  engine.state().ErrorMode = 2;
  engine.state().CommandLineText = host.processes.commandLine();
  engine.RunStore(*program);
  // 7. EndRun has closed the windows and stopped the music and the waves.
  return engine.lastOutcome() == RunOutcome::Ended ? 0 : 1;
}

}  // namespace wendro
