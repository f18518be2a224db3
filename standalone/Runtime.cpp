// The stand-alone runtime's start-up.
#include "standalone/Runtime.h"

#include <memory>
#include <optional>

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

void showEndedByError(Host& host, const Text& text) {
  host.dialogs.messageBox(text, Text(message::kEndedByErrorTitle), Buttons::Ok, Icon::None,
                          Answer::Ok);
}

}  // namespace

BuiltProgramReading readBuiltProgram(FileSystem& files, const Text& path, size_t maximumLength) {
  using Outcome = BuiltProgramReading::Outcome;
  // What a build writes and its line end: anything longer is no build's.
  const size_t mostRead = maximumLength + 2;
  Text encoded;
  try {
    const std::unique_ptr<TextReader> file = files.openText(path, mostRead);
    Text line;
    size_t read = 0;
    bool lines = false;
    bool lineEnded = false;  // the line before ended with CR LF or a lone CR
    while (file->readLine(line)) {
      read += line.size();
      if (read > mostRead) return {Outcome::Damaged, Text()};
      if (lineEnded) encoded += u"\r\n";
      lines = true;
      // A lone LF stays inside its line.
      const size_t end = line.ends_with(u"\r\n") ? 2 : line.ends_with(u'\r') ? 1 : 0;
      lineEnded = end > 0;
      encoded.append(line, 0, line.size() - end);
    }
    if (!lines) return {Outcome::Damaged, Text()};
  } catch (const Failure& f) {
    return {f.number == failure::kOutOfMemory ? Outcome::Damaged : Outcome::Missing, Text()};
  }
  std::optional<Text> program = DecodeProgram(encoded);
  if (!program) return {Outcome::Damaged, Text()};
  return {Outcome::Read, std::move(*program)};
}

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
  // 5. Decoded; a file that no build wrote is not run.
  const BuiltProgramReading reading = readBuiltProgram(files, folder + u"/" + name + u".rdf");
  if (reading.outcome == BuiltProgramReading::Outcome::Missing) {
    showEndedByError(host, Text(message::kRequiredFile) + name + Text(message::kNotFound));
    return 1;
  }
  if (reading.outcome == BuiltProgramReading::Outcome::Damaged) {
    showEndedByError(host, name + Text(message::kDamaged));
    return 1;
  }
  // 4, 6. Run as the editor runs its store, under the runtime's policy. There are no error
  // modes: a failure that the line-level report shows stops the program too.
  PlainFrontend frontend;
  Engine engine = makeEngine(host, frontend, runtimePolicy());
  engine.state().ErrorMode = 2;
  engine.state().CommandLineText = host.processes.commandLine();
  engine.RunStore(reading.program);
  // 7. EndRun has closed the windows and stopped the music and the waves.
  return engine.lastOutcome() == RunOutcome::Ended ? 0 : 1;
}

}  // namespace wendro
