// What the engine asks of the program that drives it: the editor window, or
// the plain drivers of the runner and the stand-alone runtime.
#pragma once

#include "core/Text.h"
#include "host/WindowTypes.h"

namespace wendro {

// The phases of a run, as the run moves through them.
enum class RunPhase { Preprocessing, Running, Ending };

class RunFrontend {
 public:
  virtual ~RunFrontend() = default;

  // The caption of RUN, the only record of whether a run is in progress.
  virtual Text runCaption() const = 0;
  virtual void setRunCaption(const Text& caption) = 0;

  // The run options: Formin, Endmessage, SSWnd.
  virtual bool minimiseWhileRunning() const = 0;
  virtual bool endMessage() const = 0;
  virtual bool statusWindow() const = 0;

  // The editor window's state, saved before it is minimised for a run.
  virtual WindowState editorState() = 0;
  virtual void setEditorState(WindowState state) = 0;

  // Refreshes the status window before a statement (only while SSWnd is on).
  virtual void refreshStatus() = 0;

  // Called as a run enters [phase]: after the first yield, before the final store is
  // written, and as EndRun starts.
  virtual void phaseChanged(RunPhase) {}

  // Called by EndRun just before the output windows are closed.
  virtual void runEnding() {}
};

// A driver without an editor window: the caption and options are plain
// values, the editor state is remembered only.
class PlainFrontend : public RunFrontend {
 public:
  Text runCaption() const override { return m_caption; }
  void setRunCaption(const Text& caption) override { m_caption = caption; }
  bool minimiseWhileRunning() const override { return m_minimise; }
  bool endMessage() const override { return m_endMessage; }
  bool statusWindow() const override { return false; }
  WindowState editorState() override { return m_state; }
  void setEditorState(WindowState state) override { m_state = state; }
  void refreshStatus() override {}

  void setEndMessage(bool on) { m_endMessage = on; }
  void setMinimiseWhileRunning(bool on) { m_minimise = on; }

 private:
  Text m_caption = u"開始 (&S)";
  bool m_minimise = false;
  bool m_endMessage = false;
  WindowState m_state = WindowState::Normal;
};

}  // namespace wendro
