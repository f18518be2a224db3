// The program being edited and its file commands.
#include "editor/EditedProgram.h"

#include <QFileInfo>
#include <QTextDocument>
#include <QWidget>

#include "editor/EditorTexts.h"
#include "editor/ProgramFiles.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "host/qt/QtText.h"

namespace wendro {
namespace {

namespace text = editor_text;

// A chosen path as an absolute native one, taken before the current folder can change.
std::string nativePath(const Text& path) {
  return QFileInfo(toQString(path)).absoluteFilePath().toStdString();
}

}  // namespace

EditedProgram::EditedProgram(QWidget& window, ProgramEdit& edit, Dialogs& dialogs,
                             FileDialogs& fileDialogs)
    : m_window(window), m_edit(edit), m_dialogs(dialogs), m_fileDialogs(fileDialogs) {
  // A change of the text itself: the colours that the highlighter gives change nothing.
  m_editing = QObject::connect(edit.document(), &QTextDocument::contentsChange, &edit,
                               [this](int, int removed, int added) {
                                 // Putting in a whole new text can set this too, so the methods
                                 // that load one call markUnchanged after setProgramText, not
                                 // before.
                                 if (removed != 0 || added != 0) m_changed = true;
                               });
}

// The slot captures this object but its context is the edit, which may live longer; without the
// disconnect a later change would write to a destroyed object.
EditedProgram::~EditedProgram() { QObject::disconnect(m_editing); }

void EditedProgram::setCaption(const Text& caption) { m_window.setWindowTitle(toQString(caption)); }

void EditedProgram::message(const Text& shown, Icon icon) {
  m_dialogs.messageBox(shown, Text(message::kEditorTitle), Buttons::Ok, icon, Answer::Ok);
}

bool EditedProgram::keepChangedText() { return !m_changed || ConfirmSave(); }

bool EditedProgram::ConfirmSave() {
  const Answer answer = m_dialogs.messageBox(Text(text::kSaveQuestion), Text(message::kRunTitle),
                                             Buttons::YesNoCancel, Icon::None, Answer::Yes);
  if (answer == Answer::Cancel) return false;
  if (answer == Answer::No) return true;
  // A cancelled file dialog or a failed write gives false here as well, so the operation that
  // asked stops and the text stays in the editor.
  return m_currentPath.empty() ? SaveAs() : Save();
}

bool EditedProgram::keepTextOnClose() {
  if (!m_changed) return true;
  const Answer answer = m_dialogs.messageBox(Text(text::kSaveQuestion), Text(message::kRunTitle),
                                             Buttons::YesNo, Icon::None, Answer::Yes);
  // There is no Cancel here: an answer other than Yes lets the window close and the changes go.
  return answer != Answer::Yes || (m_currentPath.empty() ? SaveAs() : Save());
}

void EditedProgram::NewFile() { newProgram(Text()); }

bool EditedProgram::newProgram(const Text& program) {
  // Asked before anything is touched, so that a refusal leaves the text, path, caption and
  // encoding as they were.
  if (!keepChangedText()) return false;
  setCaption(Text(text::kCaptionNew));
  m_currentPath.clear();
  m_currentFile.clear();
  m_edit.setProgramText(program);
  // A new text is saved in the system's code page, as its program files are.
  showEncoding(ProgramEncoding::Cp932);
  markUnchanged();
  return true;
}

bool EditedProgram::newProgramFrom(const Text& path, const std::string& native) {
  const std::optional<ProgramText> program = readOrSay(path, native);
  // Only the text is passed on, not the encoding it was read in: newProgram sets CP932 whatever
  // the file used.
  return program && newProgram(program->text);
}

void EditedProgram::Open() {
  if (!keepChangedText()) return;
  const std::optional<Text> chosen =
      m_fileDialogs.chooseFile(FileDialogKind::Open, Text(text::kProgramFilter), 2);
  if (chosen) load(*chosen);
}

void EditedProgram::load(const Text& path) { load(path, nativePath(path)); }

// Replaces the text without asking about unsaved changes; a caller that must protect them calls
// keepChangedText first, as Open does. A failed read leaves the present text and its file in
// place.
void EditedProgram::load(const Text& path, const std::string& native) {
  if (const std::optional<ProgramText> loaded = readOrSay(path, native)) {
    takeFile(path, native, *loaded);
  }
}

std::optional<ProgramText> EditedProgram::readOrSay(const Text& path, const std::string& native) {
  Text reason;
  std::optional<ProgramText> program = ReadProgramFile(native, reason);
  if (!program) message(path + u"\r" + Text(text::kNotRead) + reason, Icon::Critical);
  return program;
}

void EditedProgram::takeFile(const Text& path, const std::string& native,
                             const ProgramText& loaded) {
  // The path is set before the caption because BreakpointFiles asks for the current path when the
  // window title changes, and the caption before the text so that it knows the new file by the
  // time the text is replaced.
  m_currentPath = path;
  m_currentFile = native;
  setCaption(path + Text(text::kCaptionTail));
  m_edit.setProgramText(loaded.text);
  showEncoding(loaded.encoding);
  markUnchanged();
}

void EditedProgram::restore(const Text& path, const std::string& native, const ProgramText& kept) {
  m_currentPath = path;
  // With no path the native path is dropped too, so the two are empty together and Save turns to
  // SaveAs.
  m_currentFile = path.empty() ? std::string() : native;
  setCaption(path.empty() ? Text(text::kCaptionNew) : path + Text(text::kCaptionTail));
  m_edit.setProgramText(kept.text);
  showEncoding(kept.encoding);
  // Set last, whatever replacing the text did to it, and without the unchanged callback, since
  // this text has yet to be saved.
  m_changed = true;
}

void EditedProgram::markUnchanged() {
  // Cleared before the callback runs, so that a callback reading Changed already sees false.
  m_changed = false;
  if (m_whenUnchanged) m_whenUnchanged();
}

void EditedProgram::setEncoding(ProgramEncoding encoding) {
  // The mark is kept only while the encoding stays UTF-8: going from UTF-8 with the mark to CP932
  // and then asking for UTF-8 gives UTF-8 without it.
  const bool keepsMark =
      encoding == ProgramEncoding::Utf8 && m_encoding == ProgramEncoding::Utf8WithMark;
  showEncoding(keepsMark ? m_encoding : encoding);
}

// Leaves Changed alone, so choosing another encoding does not by itself count as an unsaved
// change.
void EditedProgram::showEncoding(ProgramEncoding encoding) {
  m_encoding = encoding;
  if (m_encodingShown) m_encodingShown();
}

// Names one place at a time, so a text corrected there can still give a message for another
// character.
std::optional<Text> EditedProgram::unstorableMessage(TextView tail) const {
  const auto unstorable = findUnstorable(m_edit.programText());
  if (!unstorable) return std::nullopt;
  return numberText(static_cast<long>(unstorable->line)) + Text(text::kUnstorableLine) +
         ascii(std::to_string(unstorable->column)) + Text(text::kUnstorableTail) +
         unstorable->character + Text(text::kUnstorableEnd) + u"\r" + Text(tail);
}

// Checks the text whatever encoding it is saved in, so a UTF-8 program is refused too; unlike the
// warning in writeProgram, this one offers no way to go on.
bool EditedProgram::refuseUnstorable(TextView tail) {
  const std::optional<Text> warning = unstorableMessage(tail);
  if (warning) message(*warning, Icon::Exclamation);
  return warning.has_value();
}

bool EditedProgram::writeProgram(const Text& shownPath, const std::string& native) {
  // UTF-8 holds every character; the code page may not.
  const std::optional<Text> warning = m_encoding == ProgramEncoding::Cp932
                                          ? unstorableMessage(text::kUnstorableSave)
                                          : std::nullopt;
  // Any answer but Yes returns before the file is opened for writing, and the caller sees the same
  // false as for a failed write.
  if (warning && m_dialogs.messageBox(*warning, Text(message::kEditorTitle), Buttons::YesNo,
                                      Icon::Exclamation, Answer::No) != Answer::Yes) {
    return false;
  }
  Text reason;
  // The path, caption and Changed are left to Save and SaveAs, which update them only after true.
  if (!WriteProgramFile(native, m_edit.programText(), m_encoding, reason)) {
    message(shownPath + u"\r" + Text(text::kNotSaved) + reason, Icon::Critical);
    return false;
  }
  return true;
}

bool EditedProgram::Save() {
  if (m_currentPath.empty()) return SaveAs();
  // Uses the absolute path stored when the file was taken, so a current folder changed since then
  // does not send the save elsewhere.
  if (!writeProgram(m_currentPath, m_currentFile)) return false;
  markUnchanged();
  return true;
}

bool EditedProgram::SaveAs() {
  const std::optional<Text> chosen =
      m_fileDialogs.chooseFile(FileDialogKind::Save, Text(text::kProgramFilter), 2);
  // Cancelling the dialog counts as not saved, which also stops a New or Open that came here
  // through ConfirmSave.
  if (!chosen) return false;
  const std::string native = nativePath(*chosen);
  // A failed write keeps the path, the caption and Changed as they were.
  if (!writeProgram(*chosen, native)) return false;
  m_currentPath = *chosen;
  m_currentFile = native;
  setCaption(m_currentPath + Text(text::kCaptionTail));
  markUnchanged();
  return true;
}

}  // namespace wendro
