// The phases and options of a run, and what the engine asks of the program that drives it:
// the editor window, or the plain drivers of the runner and the stand-alone runtime.
#pragma once

#include <optional>

#include "core/Text.h"
#include "host/WindowTypes.h"

namespace wendro {

// The phases of a run, as the engine moves through them.
enum class RunPhase {
  Idle,           // no run in progress: before the first run, and from EndRun step 4 on
  Preprocessing,  // from StartRun step 2: the editor's text becomes the program store
  Running,        // the lines of the store run
  Paused,         // stopped before a statement, to go on from there
  Ending,         // EndRun, up to its step 4
};
inline constexpr int kRunPhaseCount = static_cast<int>(RunPhase::Ending) + 1;

// Whether a run in [phase] is in progress: from StartRun step 2 until EndRun step 4, a pause
// included, as the caption of RUN shows.
constexpr bool inProgress(RunPhase phase) { return phase != RunPhase::Idle; }

// The run options: the menu entries Formin, Endmessage and SSWnd of the editor; set once by
// the runner and the stand-alone runtime.
struct RunOptions {
  bool minimiseWhileRunning = false;  // Formin: read as a run starts and as it ends
  bool endMessage = false;            // Endmessage: read as a run ends
  bool statusWindow = false;          // SSWnd: the status window is refreshed before each statement
};

// A failure report, a refusal or a preprocessor message as the run shows it.
struct FailureNote {
  Text message;    // the box's text, as shown
  int sourceLine;  // the line of the program file it came from, 1-based; 0 when none is known
};

// What the driver answers at a pause before a statement.
enum class PauseAnswer {
  Step,      // run that statement and pause before the next
  Continue,  // run on to the next breakpoint
  Stop,      // end the run there, as a stop request does; the statement does not run
};

// The go/ loop whose body runs at a pause.
struct LoopPass {
  char16_t variable;  // the loop variable's letter
  int counter;        // LoopCounter
  int pass;           // the pass, from 1
  int passes;         // the passes the counter makes
};

// A pause before a statement.
struct PauseNote {
  int sourceLine;  // the line of the program file of the statement, 1-based; 0 when none is known
  // The letters of the variables whose text differs from the previous pause of the run, in
  // alphabetical order; empty at the first.
  Text changed;
  std::optional<LoopPass> loop;  // while the body of a go/ loop runs
};

class RunFrontend {
 public:
  virtual ~RunFrontend() = default;

  // The editor window's state, saved before it is minimised for a run.
  virtual WindowState editorState() = 0;
  virtual void setEditorState(WindowState state) = 0;

  // Refreshes the status window before a statement (only while SSWnd is on).
  virtual void refreshStatus() = 0;

  // Called as a run enters [phase]: Preprocessing before the first yield, Running before the
  // final store is written, Ending as EndRun starts and Idle at its step 4.
  virtual void phaseChanged(RunPhase) {}

  // Called by EndRun just before the output windows are closed.
  virtual void runEnding() {}

  // Called just before the box of a shown failure is shown: a handler's failure path, the
  // line-level and loop-line reports, the invalid statement, a refusal, a preprocessor message
  // and a program store that cannot be used (nothing in the error mode that ignores failures).
  virtual void failureShown(const FailureNote&) {}

  // Called before a statement where the run pauses (a breakpoint's line, or the next statement
  // after a step), in the phase Paused; the run waits for the answer. A stop request made
  // meanwhile (StopFlag) ends the run there whatever the answer.
  virtual PauseAnswer paused(const PauseNote&) { return PauseAnswer::Continue; }
};

// A driver without an editor window: the editor state is remembered only.
class PlainFrontend : public RunFrontend {
 public:
  WindowState editorState() override { return m_state; }
  void setEditorState(WindowState state) override { m_state = state; }
  void refreshStatus() override {}

 private:
  WindowState m_state = WindowState::Normal;
};

}  // namespace wendro
