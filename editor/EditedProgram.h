// The program being edited: its file (CurrentPath), Changed, the caption that names it, and
// the file commands that read and write it.
#pragma once

#include <QMetaObject>
#include <functional>
#include <optional>
#include <string>

#include "editor/ProgramEdit.h"
#include "host/Dialogs.h"
#include "host/FileDialogs.h"
#include "host/ProgramFile.h"

class QWidget;

namespace wendro {

class EditedProgram {
 public:
  // The text is [edit]'s; the caption is [window]'s title.
  EditedProgram(QWidget& window, ProgramEdit& edit, Dialogs& dialogs, FileDialogs& fileDialogs);
  ~EditedProgram();
  EditedProgram(const EditedProgram&) = delete;
  EditedProgram& operator=(const EditedProgram&) = delete;

  const Text& CurrentPath() const { return m_currentPath; }
  // CurrentPath as an absolute native path; empty for a text never saved.
  const std::string& currentFile() const { return m_currentFile; }
  bool Changed() const { return m_changed; }
  // The encoding the text is saved in: the one its file was read in, CP932 for a new text.
  ProgramEncoding encoding() const { return m_encoding; }
  // The next saves write [encoding]; UTF-8 asked for a text read as UTF-8 after a byte-order
  // mark keeps the mark.
  void setEncoding(ProgramEncoding encoding);
  // Called whenever the encoding changes.
  void setEncodingShown(std::function<void()> shown) { m_encodingShown = std::move(shown); }
  // Called when the text is saved or replaced, so that nothing of it is left unsaved.
  void setWhenUnchanged(std::function<void()> unchanged) { m_whenUnchanged = std::move(unchanged); }

  // Asks whether to save the changed text. False when the operation that asked must stop:
  // Cancel, or Yes and the text was not saved.
  bool ConfirmSave();
  // ConfirmSave when the text has changed; false when the operation must stop.
  bool keepChangedText();
  // As the window closes: asks, with Yes and No only, whether to save changed text. False when
  // the answer was Yes and the text was not saved, so that the window stays open.
  bool keepTextOnClose();

  // NEWFILE, FILEOPEN, OVERWRITE, SAVEAS.
  void NewFile();
  void Open();
  bool Save();
  bool SaveAs();
  // Opens [path], as chosen, dropped or given on the command line, from [native], where it is;
  // or from where the current folder puts [path].
  void load(const Text& path, const std::string& native);
  void load(const Text& path);
  // NEWFILE with [text] in place of the empty text (an example to learn from): no path, so that
  // saving asks where, and Changed false, as nothing of the user's is in it yet. False when
  // ConfirmSave stopped it.
  bool newProgram(const Text& text);
  // newProgram with the text of the program file [native], named [path] when it cannot be read
  // (then nothing is asked and nothing changes).
  bool newProgramFrom(const Text& path, const std::string& native);

  // A text kept from an editor that ended without saving it: [text] in the editor as the file
  // [path] (empty for a text never saved) at [native], in [encoding], marked changed.
  void restore(const Text& path, const std::string& native, const ProgramText& text);

  // When the text holds a character that the code page cannot hold, says where, with [tail]
  // after it, and gives true.
  bool refuseUnstorable(TextView tail);

 private:
  // Writes the text to [native]; false, after saying why, when it was not written.
  bool writeProgram(const Text& shownPath, const std::string& native);
  // The text of the program file [native]; nothing, after saying why as [path], when it
  // cannot be read.
  std::optional<ProgramText> readOrSay(const Text& path, const std::string& native);
  // The loaded file becomes the one edited.
  void takeFile(const Text& path, const std::string& native, const ProgramText& text);
  // Changed becomes false: nothing of the text is left unsaved.
  void markUnchanged();
  void showEncoding(ProgramEncoding encoding);
  // Where a character that program files cannot hold is, with [tail]; nothing when there is
  // none.
  std::optional<Text> unstorableMessage(TextView tail) const;
  void setCaption(const Text& caption);
  void message(const Text& text, Icon icon);

  QWidget& m_window;
  ProgramEdit& m_edit;
  Dialogs& m_dialogs;
  FileDialogs& m_fileDialogs;
  QMetaObject::Connection m_editing;  // sets Changed

  Text m_currentPath;         // CurrentPath: as chosen, dropped or given
  std::string m_currentFile;  // the same file as an absolute native path
  bool m_changed = false;     // Changed
  ProgramEncoding m_encoding = ProgramEncoding::Cp932;
  std::function<void()> m_encodingShown;
  std::function<void()> m_whenUnchanged;
};

}  // namespace wendro
