// wendroed: the editor, where programs are written, opened, saved and run.
#include <csignal>
#include <cstdio>
#include <string>

#include "editor/EditorTexts.h"
#include "editor/StartEditor.h"
#include "engine/Messages.h"
#include "host/desktop/DesktopHost.h"

namespace {

using namespace wendro;

// Until the builder is part of the editor, MakeEXE says that it cannot build here.
class AbsentBuilder : public ExecutableBuilder {
 public:
  explicit AbsentBuilder(Dialogs& dialogs) : m_dialogs(dialogs) {}
  bool build(const Text&, const Text&) override {
    m_dialogs.messageBox(u"この版では EXE ﾌｧｲﾙを作成できません", Text(editor_text::kMakeExeTitle),
                         Buttons::Ok, Icon::Exclamation, Answer::Ok);
    return false;
  }

 private:
  Dialogs& m_dialogs;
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
  // Terminal boxes printed to a closed output must not end the editor.
  std::signal(SIGPIPE, SIG_IGN);
  const HostOptions options = HostOptions::fromEnvironment();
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
  AbsentBuilder builder(desktop->host().dialogs);
  return StartEditor(fromUtf8(commandLine), {.host = desktop->host(),
                                             .fileDialogs = desktop->fileDialogs(),
                                             .builder = builder,
                                             .commandsFromInput = options.headless});
}
