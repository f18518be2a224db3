// Built programs in unit tests: a program encoded as the builder encodes it, and a runtime
// over the recording fake host whose process really ends when the runtime ends it.
#pragma once

#include <gtest/gtest.h>

#include "commands/Commands.h"
#include "core/Failure.h"
#include "engine/Engine.h"
#include "fake/FakeHost.h"
#include "standalone/Decoder.h"
#include "standalone/Encoder.h"
#include "standalone/Runtime.h"
#include "standalone/RuntimePolicy.h"

namespace wendro::testing {

// The encoded text that EncodeProgram leaves in the store for [program] (CR LF lines), without
// the store's line end; fails the test when the build does not complete.
inline Text encodedProgram(const Text& program) {
  FakeFiles files;
  FakeDialogs dialogs;
  EXPECT_TRUE(EncodeProgram(program, files, dialogs)) << toUtf8(program);
  const Text store = files.store();
  return store.size() >= 2 ? store.substr(0, store.size() - 2) : store;
}

// [program] as the runtime runs it: built, then decoded.
inline Text builtProgram(const Text& program) {
  const std::optional<Text> decoded = DecodeProgram(encodedProgram(program));
  EXPECT_TRUE(decoded.has_value());
  return decoded.value_or(Text());
}

// The end of the process, thrown where the runtime ends it so that nothing runs after it.
struct ProcessEnded {
  int status;
};

class EndingProcesses : public FakeProcesses {
 public:
  void start(const Text& commandLine, StartWindow window) override {
    FakeProcesses::start(commandLine, window);
    if (startFailure) throw Failure{*startFailure};
  }
  void exitNow(int status) override {
    FakeProcesses::exitNow(status);
    throw ProcessEnded{status};
  }
  Text commandLine() override { return line; }
  Text line;
  std::optional<int> startFailure;
};

// The runtime installed as [folder]/[file], which records the folders it is asked to enter.
class RuntimeFiles : public FakeFiles {
 public:
  Text programFolder() override { return folder; }
  Text programName() override { return file.substr(0, file.rfind(u'.')); }
  Text programFile() override { return file; }
  void changeDirectory(const Text& path) override { entered.push_back(path); }

  Text folder = u"/opt/games/game";
  Text file = u"game.exe";
  std::vector<Text> entered;
};

// A built program run by the runtime's start-up over the fake host.
class RuntimeTest : public ::testing::Test {
 protected:
  // Builds [program] into the runtime's folder as game.rdf, and starts the runtime; the exit
  // status, whether the runtime returned it or ended the process with it.
  int runBuilt(const Text& program) {
    files.files[files.folder + u"/game.rdf"] = encodedProgram(program) + u"\r\n";
    return start();
  }
  int start() {
    try {
      return RunBuiltProgram(host);
    } catch (const ProcessEnded& ended) {
      return ended.status;
    }
  }
  std::vector<Text> messages() const { return fake.dialogs.texts(); }

  FakeHost fake;
  RuntimeFiles files;
  EndingProcesses processes;
  Host host{fake.windows, fake.dialogs, fake.sound, files, processes, fake.clock};
};

}  // namespace wendro::testing
