// Keeps a recovery copy of the text while it is unsaved: a few seconds after a change, before
// every run and build, and offers the copies of editors that ended without saving at start.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <string>

#include "editor/EditedProgram.h"
#include "editor/ProgramEdit.h"
#include "editor/RecoveryCopy.h"
#include "host/Dialogs.h"

namespace wendro {

class RecoveryKeeper : public QObject {
 public:
  // How long after the first change that is not yet in the copy the copy is written.
  static constexpr std::chrono::milliseconds kDelay{2000};

  // The copy of [program]'s text (in [edit]) in [folder]; failures are told through [dialogs].
  RecoveryKeeper(EditedProgram& program, ProgramEdit& edit, Dialogs& dialogs,
                 std::string folder = recoveryFolder());

  // Offers, newest first, the copies that editors no longer running left of text they never
  // saved, each in a Yes/No box: Yes restores it in place of the editor's text and ends the
  // offers, No discards it. True when one was restored.
  bool offerLeftCopies();
  // Writes the copy now when the text is unsaved (before a run or a build); removes it when
  // nothing is unsaved.
  void keepNow();
  // The copy is written after the delay, unless it already waits to be.
  void keepSoon();
  // The text was saved, replaced or given up on purpose: its copy goes.
  void discard();

  const RecoveryCopy& copy() const { return m_copy; }
  // Whether a copy waits for the delay to end.
  bool waiting() const { return m_delay.isActive(); }

 private:
  EditedProgram& m_program;
  ProgramEdit& m_edit;
  Dialogs& m_dialogs;
  std::string m_folder;
  RecoveryCopy m_copy;
  // Started by a change, so that an idle editor wakes for nothing.
  QTimer m_delay;
  // A copy that cannot be written is told once, until one is written again.
  bool m_failureTold = false;
};

}  // namespace wendro
