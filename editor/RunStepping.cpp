// The stepping of a run in the editor.
#include "editor/RunStepping.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QTextBlock>
#include <string>

#include "editor/EditorTexts.h"
#include "editor/ProgramEdit.h"
#include "editor/StatusWindow.h"
#include "engine/Engine.h"
#include "host/Dialogs.h"
#include "host/qt/QtText.h"
#include "host/qt/WindowFront.h"

namespace wendro {
namespace {

namespace text = editor_text;

Text number(int value) { return ascii(std::to_string(value)); }

}  // namespace

Text pauseStatusText(int line, const PauseNote& note) {
  Text shown = number(line) + Text(text::kPausedAtLine);
  if (const std::optional<LoopPass>& loop = note.loop) {
    shown += Text(text::kPausedLoop) + loop->variable + u"=" + number(loop->counter) +
             Text(text::kPausedPasses) + number(loop->passes) + Text(text::kPausedPass) +
             number(loop->pass) + Text(text::kPausedPassEnd);
  }
  return shown;
}

RunStepping::RunStepping(QMainWindow& window, ProgramEdit& edit, StatusWindow& status,
                         Engine& engine, Dialogs& dialogs)
    : m_window(window), m_edit(edit), m_status(status), m_engine(engine), m_dialogs(dialogs) {
  m_edit.setBreakpointsChanged([this] {
    if (m_engine.running()) handBreakpoints();
  });
}

void RunStepping::setEntries(QAction* step, QAction* goOn) {
  m_stepEntry = step;
  m_continueEntry = goOn;
  enableEntries();
}

void RunStepping::enableEntries() {
  m_stepEntry->setEnabled(waiting());
  m_continueEntry->setEnabled(waiting());
}

void RunStepping::toggleAtCursor() { toggleLine(m_edit.textCursor().blockNumber() + 1); }

bool RunStepping::toggleLine(int line) { return m_edit.toggleBreakpoint(line); }

void RunStepping::answer(PauseAnswer answer) {
  if (waiting()) m_answer = answer;
}

void RunStepping::handBreakpoints() {
  std::vector<int> lines;
  for (const int line : m_edit.breakpoints().lines()) {
    // A line put in during the run is not in the program that runs.
    if (const int runLine = m_runLines.runLine(line)) lines.push_back(runLine);
  }
  m_engine.setBreakpoints(std::move(lines));
}

void RunStepping::phaseChanged(RunPhase phase) {
  if (phase == RunPhase::Preprocessing) {
    // The run takes the text as it is now.
    m_runLines.take(*m_edit.document());
    handBreakpoints();
  } else if (phase == RunPhase::Idle) {
    m_runLines.drop();
    m_edit.showPauseLine(0);
    if (m_statusShown && !m_engine.runOptions().statusWindow) m_status.hide();
    m_statusShown = false;
  }
}

PauseAnswer RunStepping::paused(const PauseNote& note) {
  m_dialogs.notePause(note.sourceLine, note.changed);
  const int line = m_runLines.lineNow(note.sourceLine);
  // The editor comes up over the stage, the stage and the other windows staying as they are.
  if (m_window.isMinimized()) {
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
  }
  showInFront(m_window);
  m_edit.showPauseLine(line);
  m_status.showPaused(m_engine.state(), note.changed);
  m_statusShown = m_statusShown || !m_engine.runOptions().statusWindow;
  // Over what the status bar says of the cursor's line, until the run goes on.
  m_window.statusBar()->showMessage(toQString(pauseStatusText(line, note)));
  // Every event is handled while the run waits: the breakpoints, the text, the menus; a stop
  // request (RUN, Esc on the stage, closing the editor) ends the wait as an answer does.
  m_answer.reset();
  m_waiting = true;
  enableEntries();
  while (!m_answer && m_engine.state().StopFlag == kFalse) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  m_waiting = false;
  enableEntries();
  m_window.statusBar()->clearMessage();
  m_edit.showPauseLine(0);
  const PauseAnswer answer = m_answer.value_or(PauseAnswer::Stop);
  // The run goes on as it ran before the pause; a step stays with the editor.
  if (answer == PauseAnswer::Continue) {
    if (m_engine.runOptions().minimiseWhileRunning) m_window.showMinimized();
    if (m_statusShown && !m_engine.runOptions().statusWindow) {
      m_status.hide();
      m_statusShown = false;
    }
  }
  return answer;
}

}  // namespace wendro
