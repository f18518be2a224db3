// Keeping the recovery copy of unsaved text, and offering those left behind.
#include "editor/RecoveryKeeper.h"

#include <QTextDocument>

#include "editor/EditorTexts.h"
#include "engine/Messages.h"
#include "host/qt/QtText.h"

namespace wendro {
namespace {

namespace text = editor_text;

// Builds the text of the Yes/No box, its parts separated by \r. An empty path marks a text never
// saved, so kRecoveredNew stands in for it.
Text offerText(const OrphanedCopy& orphan) {
  const RecoveryContent& kept = orphan.content();
  return Text(text::kRecoveredHead) + u"\r" + Text(text::kRecoveredFile) +
         (kept.path.empty() ? Text(text::kRecoveredNew) : kept.path) + u"\r" +
         Text(text::kRecoveredTime) +
         fromQString(
             orphan.written().toLocalTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"))) +
         u"\r" + Text(text::kRecoveredQuestion);
}

}  // namespace

// m_copy is built from m_folder, since the parameter has been moved from by then; m_folder must
// stay declared before m_copy.
RecoveryKeeper::RecoveryKeeper(EditedProgram& program, ProgramEdit& edit, Dialogs& dialogs,
                               std::string folder)
    : m_program(program),
      m_edit(edit),
      m_dialogs(dialogs),
      m_folder(std::move(folder)),
      m_copy(m_folder) {
  m_delay.setSingleShot(true);
  m_delay.setInterval(kDelay);
  connect(&m_delay, &QTimer::timeout, this, &RecoveryKeeper::keepNow);
  // A report with no characters removed or added starts no timer.
  connect(edit.document(), &QTextDocument::contentsChange, this,
          [this](int, int removed, int added) {
            if (removed != 0 || added != 0) keepSoon();
          });
  program.setWhenUnchanged([this] { discard(); });
}

// The vector holds the locks of all copies found until the loop ends. After a Yes, the copies not
// yet offered stay on disk for a later start.
bool RecoveryKeeper::offerLeftCopies() {
  for (OrphanedCopy& orphan : orphanedCopies(m_folder)) {
    const Answer answer = m_dialogs.messageBox(offerText(orphan), Text(message::kEditorTitle),
                                               Buttons::YesNo, Icon::Exclamation, Answer::Yes);
    if (answer != Answer::Yes) {
      orphan.remove();
      continue;
    }
    const RecoveryContent& kept = orphan.content();
    m_program.restore(kept.path, kept.file, kept.program);
    // The text is this editor's own copy before the one it came from goes.
    keepNow();
    // If this editor's copy is not there, the old one stays, so the restored text still has a copy
    // on disk.
    if (m_copy.exists()) orphan.remove();
    return true;
  }
  return false;
}

void RecoveryKeeper::keepSoon() {
  // A running timer is not restarted: changes at 0 s and 1.5 s are both written at 2 s, and steady
  // typing cannot put the copy off.
  if (!m_delay.isActive()) m_delay.start();
}

void RecoveryKeeper::keepNow() {
  // A direct call also covers the pending one, so the timer need not fire again for the same text.
  m_delay.stop();
  if (!m_program.Changed()) {
    m_copy.remove();
    return;
  }
  Text reason;
  const RecoveryContent content{m_program.CurrentPath(),
                                m_program.currentFile(),
                                {m_edit.programText(), m_program.encoding()}};
  if (m_copy.write(content, reason)) {
    m_failureTold = false;
    return;
  }
  if (m_failureTold) return;
  // Set before the box opens, so that a failure while it is open would not open a second one.
  m_failureTold = true;
  m_dialogs.messageBox(
      Text(text::kRecoveryNotWritten) + u"\r" + fromUtf8(m_folder) + u"\r" + reason,
      Text(message::kEditorTitle), Buttons::Ok, Icon::Exclamation, Answer::Ok);
}

void RecoveryKeeper::discard() {
  // Stopped first, or a pending timeout would call keepNow() after the copy has gone.
  m_delay.stop();
  m_copy.remove();
}

}  // namespace wendro
