// Run control statements: bell, /end, /restart, /bp, and the stand-alone
// runtime's !reboot and !down.
#include "engine/Engine.h"
#include "engine/EngineStatements.h"
#include "engine/Messages.h"
#include "host/FileSystem.h"
#include "host/Processes.h"
#include "host/Sound.h"

namespace wendro {
namespace {

void soundBell(Engine& engine) { engine.host().sound.beep(); }

void stopRun(Engine& engine) { engine.state().StopFlag = kTrue; }

// RestartProgram: a new copy of this program, minimised, then this process
// ends at once, without EndRun, end message or saving anything. The copy is
// started from this program's own file, extension included (a built program
// is NAME.exe), quoted when its path holds a blank.
void RestartProgram(Engine& engine) {
  Host& host = engine.host();
  Text path = host.files.programFolder();
  if (path.empty() || (path.back() != u'/' && path.back() != u'\\')) path += u'/';
  path += host.files.programFile();
  const bool blank = path.find_first_of(u" \t") != Text::npos;
  host.processes.start(blank ? u'"' + path + u'"' : path, StartWindow::Minimised);
  host.processes.exitNow(0);
}

// BreakpointPrompt: Yes stops the run.
void BreakpointPrompt(Engine& engine) {
  const Answer answer = engine.host().dialogs.messageBox(Text(message::kBreakpointQuestion),
                                                         Text(message::kBreakpointTitle),
                                                         Buttons::YesNo, Icon::None, Answer::Yes);
  if (answer == Answer::Yes) engine.state().StopFlag = kTrue;
}

// Carried out only where the policy does not refuse them; the result of the
// request is ignored.
void requestReboot(Engine& engine) { engine.host().processes.exitWindows(67); }
void requestShutdown(Engine& engine) { engine.host().processes.exitWindows(1); }

// None has a failure path of its own.
const CommandSpec kStatements[] = {
    {Keyword::Bell, soundBell},         {Keyword::End, stopRun},
    {Keyword::Restart, RestartProgram}, {Keyword::Breakpoint, BreakpointPrompt},
    {Keyword::Reboot, requestReboot},   {Keyword::Down, requestShutdown},
};

}  // namespace

void installRunControlStatements(Engine& engine) { engine.install(kStatements); }

}  // namespace wendro
