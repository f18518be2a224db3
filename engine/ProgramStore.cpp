// The program store "trnce.dat" in the Windows directory.
#include "engine/ProgramStore.h"

#include "engine/Expander.h"
#include "engine/Messages.h"

namespace wendro {

Text ProgramStore::path() { return WindowsDirectory(m_files) + u"/trnce.dat"; }

bool ProgramStore::write(const Text& text) {
  const Text file = path();
  try {
    m_files.writeText(file, text);
    return true;
  } catch (const Failure&) {
    m_dialogs.messageBox(file + u"\r\r" + Text(message::kStoreNotWritten),
                         Text(message::kEditorTitle), Buttons::Ok, Icon::Critical, Answer::Ok);
    return false;
  }
}

bool ProgramStore::read(std::vector<Text>& lines) {
  const Text file = path();
  try {
    lines = m_files.readLines(file);
    return true;
  } catch (const Failure&) {
    m_dialogs.messageBox(file + u"\r\r" + Text(message::kStoreNotRead), Text(message::kEditorTitle),
                         Buttons::Ok, Icon::Critical, Answer::Ok);
    return false;
  }
}

}  // namespace wendro
