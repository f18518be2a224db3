// The phases and options of a run, and what the engine asks of the program that drives it:
// the editor window, or the plain drivers of the runner and the stand-alone runtime.
#pragma once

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
