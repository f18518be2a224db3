// wendroed: the editor, where programs are written, opened, saved and run.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor/StartEditor.h"
#include "editor/WorkFolder.h"
#include "host/desktop/DesktopHost.h"
#include "standalone/MakeExecutable.h"

namespace {

using namespace wendro;

// MakeEXE: the program built into the editor's working folder (its own, unless it is
// installed), with the runtime and the parts from beside the editor.
class EditorBuilder : public ExecutableBuilder {
 public:
  explicit EditorBuilder(Host& host) : m_host(host) {}
  bool build(const Text& currentPath, const Text& editorText) override {
    return MakeExecutable(currentPath, editorText, editorWorkFolder(m_host.files.programFolder()),
                          m_host.files, m_host.dialogs);
  }

 private:
  Host& m_host;
};

}  // namespace

int main(int argc, char** argv) {
  // The command line is taken whole before the application object sees it: the arguments
  // after the program's name, joined by one blank, as the shell has already split them.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  // Terminal boxes printed to a closed output must not end the editor, nor a file that
  // reaches the user's bound on file sizes: the write fails and is told.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  HostOptions options = HostOptions::fromEnvironment();
  options.menus = true;
  std::string problem;
  // The editor's own windows need the toolkit from the start: its windowed and sound parts
  // are linked in and opened at once.
  const auto desktop = DesktopHost::create(options, argv[0], problem,
                                           {.gui = &wendro_open_gui, .sound = &wendro_open_sound});
  if (!desktop) {
    std::fprintf(stderr, "wendroed: %s\n", problem.c_str());
    return 2;
  }
  desktop->gui();
  EditorBuilder builder(desktop->host());
  // A headless editor offers recovery copies only when asked, so that a copy left behind
  // never changes what a scripted session reads.
  const char* recover = std::getenv("WENDRO_RECOVER");
  const bool offerRecovery = !options.headless || (recover && std::string(recover) == "1");
  const int status = StartEditor(fromUtf8(commandLine), {.host = desktop->host(),
                                                         .fileDialogs = desktop->fileDialogs(),
                                                         .builder = builder,
                                                         .commandsFromInput = options.headless,
                                                         .offerRecovery = offerRecovery});
  // An event log that could not be written makes the status 2.
  return desktop->closeOutput(status);
}
