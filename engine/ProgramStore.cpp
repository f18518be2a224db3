// The program store "trnce.dat" in the Windows directory.
#include "engine/ProgramStore.h"

#include "core/Failure.h"
#include "engine/Expander.h"
#include "engine/Messages.h"

namespace wendro {

// Writes a program text to one shared file and reads it back as lines while a separate lock file
// is held. Failures are caught and turned into message texts, which are passed outward as
// optionals until the hold has ended and they can be shown.
Text ProgramStore::path() { return WindowsDirectory(m_files) + u"/trnce.dat"; }

std::unique_ptr<FileLock> ProgramStore::hold() {
  return m_files.lockExclusive(WindowsDirectory(m_files) + u"/trnce.lock");
}

std::optional<Text> ProgramStore::writeHeld(const Text& text) {
  const Text file = path();
  try {
    m_files.writeText(file, text);
    return std::nullopt;
  } catch (const Failure&) {
    return file + u"\r\r" + Text(message::kStoreNotWritten);
  }
}

bool ProgramStore::writeThenRead(const Text& text, std::vector<Text>& lines) {
  std::optional<Text> problem;
  {
    const auto held = hold();
    problem = writeHeld(text);
    // A failed write skips the read, so [lines] keeps what the caller passed in and the write's
    // message is the one shown.
    if (!problem) {
      try {
        lines = m_files.readLines(path());
      } catch (const Failure&) {
        problem = path() + u"\r\r" + Text(message::kStoreNotRead);
      }
    }
  }
  if (problem) show(*problem);
  return !problem;
}

void ProgramStore::show(const Text& message) {
  if (m_frontend != nullptr) m_frontend->failureShown({message, 0});
  m_dialogs.messageBox(message, Text(message::kEditorTitle), Buttons::Ok, Icon::Critical,
                       Answer::Ok);
}

}  // namespace wendro
