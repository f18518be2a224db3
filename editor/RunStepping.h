// The stepping of a run in the editor: the breakpoints handed to the engine as lines of the
// run's text, and each pause: the editor brought up over the stage with the line shown, the
// status window with the variables that changed, the go/ loop's pass in the status bar, and the
// wait for the answer (StepOne, ContinueRun, or a stop) while every event is handled.
#pragma once

#include <optional>

#include "editor/LineAnchors.h"
#include "engine/Frontend.h"
#include "host/Dialogs.h"

class QAction;
class QMainWindow;

namespace wendro {

class Dialogs;
class Engine;
class ProgramEdit;
class StatusWindow;

// The status bar's text at a pause: the line, and the go/ loop whose body runs.
Text pauseStatusText(int line, const PauseNote& note);

class RunStepping {
 public:
  RunStepping(QMainWindow& window, ProgramEdit& edit, StatusWindow& status, Engine& engine,
              Dialogs& dialogs);

  // StepOne and ContinueRun, usable only while a pause waits for its answer.
  void setEntries(QAction* step, QAction* goOn);

  // BreakToggle: the breakpoint of the cursor's line.
  void toggleAtCursor();
  // Sets or clears the breakpoint of [line]; false when the text has no such line.
  bool toggleLine(int line);
  // StepOne and ContinueRun: the answer of the pause that waits.
  void answer(PauseAnswer answer);
  // True while a pause waits for its answer: not once it is given, while the events that came
  // with it are still handled.
  bool waiting() const { return m_waiting && !m_answer; }

  // The RunFrontend's calls.
  PauseAnswer paused(const PauseNote& note);
  void phaseChanged(RunPhase phase);
  // The line of the text now that was line [runLine] of the running program's text.
  int lineNow(int runLine) const { return m_runLines.lineNow(runLine); }

 private:
  // The breakpoints, as lines of the run's text, to the engine.
  void handBreakpoints();
  void enableEntries();

  QMainWindow& m_window;
  ProgramEdit& m_edit;
  StatusWindow& m_status;
  Engine& m_engine;
  Dialogs& m_dialogs;
  QAction* m_stepEntry = nullptr;
  QAction* m_continueEntry = nullptr;
  RunLines m_runLines;
  bool m_waiting = false;
  std::optional<PauseAnswer> m_answer;
  bool m_statusShown = false;  // a pause showed the status window while SSWnd is off
};

}  // namespace wendro
