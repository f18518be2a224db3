// Start-up of the editor.
#include "editor/StartEditor.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "editor/EditorTexts.h"
#include "editor/EditorWindow.h"
#include "editor/InputCommands.h"
#include "editor/LogoWindows.h"
#include "editor/ProgramFiles.h"
#include "host/FileSystem.h"
#include "host/qt/QtText.h"
#include "standalone/StandaloneMessages.h"

namespace wendro {

int StartEditor(const Text& commandLine, const EditorStart& start) {
  // 1. A command line that names no program file ends the editor before any window.
  std::optional<StartupFile> startup;
  if (!commandLine.empty()) {
    if (!CheckProgramPath(commandLine, start.host.dialogs)) return 1;
    // The file is read and written where it is now, whatever the current folder becomes.
    startup = StartupFile{commandLine,
                          QFileInfo(toQString(commandLine)).absoluteFilePath().toStdString()};
  }
  QApplication::setQuitOnLastWindowClosed(false);
  // 3. The editor window, made but not shown, takes dropped files from then on.
  EditorWindow editor(start.host, start.fileDialogs, start.builder, startup);
  editor.setEnded([] { QCoreApplication::exit(0); });
  editor.setRecoveryOffered(start.offerRecovery);
  InputCommands commands(editor);
  if (start.commandsFromInput) editor.setFirstPainted([&commands] { commands.start(); });

  // 2, 4, 5. The splash; at its first paint the runtime file is looked for, and 2000 ms
  // after it was made it gives way to the editor window.
  std::unique_ptr<OpeningLogo> splash;
  splash = std::make_unique<OpeningLogo>(
      [&] {
        QFile runtime(
            toQString(start.host.files.programFolder() + u"/" + Text(message::kRuntimeFile)));
        if (runtime.open(QIODevice::ReadOnly)) return;
        splash->stopTimer();
        start.host.dialogs.messageBox(Text(message::kRuntimeMissing), Text(editor_text::kRunError),
                                      Buttons::Ok, Icon::None, Answer::Ok);
        QCoreApplication::exit(1);
      },
      [&] {
        editor.show();
        splash->close();
      });
  splash->show();
  return QApplication::exec();
}

}  // namespace wendro
