// Find, find next, replace and go to line in EDIT.
#include "editor/SearchCommands.h"

#include <QTextBlock>
#include <QTextDocument>

#include "editor/EditorTexts.h"
#include "editor/ProgramEdit.h"
#include "host/qt/QtText.h"

namespace wendro {
namespace {

namespace text = editor_text;

// Case must match, but whole words are not asked for: "ab" is also found in "cab".
constexpr QTextDocument::FindFlags kExact = QTextDocument::FindCaseSensitively;

// The whole-number text of [value].
Text numberWords(long value) { return ascii(std::to_string(value)); }

}  // namespace

SearchCommands::SearchCommands(ProgramEdit& edit, Dialogs& dialogs)
    : m_edit(edit), m_dialogs(dialogs) {}

void SearchCommands::tell(const Text& shown, TextView title) {
  m_dialogs.messageBox(shown, Text(title), Buttons::Ok, Icon::None, Answer::Ok);
}

// Names m_sought, so callers store the new search text before they search.
void SearchCommands::tellNotFound(TextView title) {
  tell(Text(text::kNotFoundHead) + m_sought + Text(text::kNotFoundTail), title);
}

Text SearchCommands::likelySought() const {
  // The selection, when it is a piece of one line, is what one most likely looks for.
  const QString selected = m_edit.textCursor().selectedText();
  // selectedText() gives a line break as U+2029, not as \n. An empty selection or one over several
  // lines falls back to the last text sought.
  const bool oneLine = !selected.isEmpty() && !selected.contains(QChar(0x2029));
  return oneLine ? fromQString(selected) : m_sought;
}

void SearchCommands::Find() {
  const std::optional<Text> asked =
      m_dialogs.inputBox(Text(text::kFindPrompt), Text(text::kFindTitle), likelySought());
  // Cancel and an empty answer both leave the last search text as it was.
  if (!asked || asked->empty()) return;
  m_sought = *asked;
  findNext();
}

void SearchCommands::FindNext() {
  // With nothing sought yet, Find() asks and does the search itself, hence the return.
  if (m_sought.empty()) {
    Find();
    return;
  }
  findNext();
}

void SearchCommands::findNext() {
  QTextDocument& document = *m_edit.document();
  const QString sought = toQString(m_sought);
  // The search starts behind the current selection, so repeated calls move from match to match.
  // When nothing follows, the next line searches again from position 0; a sole match that is
  // already selected is thus found again instead of being told as missing.
  QTextCursor found = document.find(sought, m_edit.textCursor(), kExact);
  if (found.isNull()) found = document.find(sought, 0, kExact);
  if (found.isNull()) {
    tellNotFound(text::kFindTitle);
    return;
  }
  m_edit.setTextCursor(found);
  m_edit.ensureCursorVisible();
}

void SearchCommands::Replace() {
  const std::optional<Text> sought =
      m_dialogs.inputBox(Text(text::kReplacePrompt), Text(text::kReplaceTitle), likelySought());
  if (!sought || sought->empty()) return;
  m_sought = *sought;
  const std::optional<Text> replacement =
      m_dialogs.inputBox(Text(text::kReplaceWithPrompt), Text(text::kReplaceTitle), m_replacement);
  // Only Cancel stops here: an empty replacement is valid and deletes each match. The search text
  // is already stored, so FindNext() uses it even after a Cancel.
  if (!replacement) return;
  m_replacement = *replacement;

  QTextDocument& document = *m_edit.document();
  const QString from = toQString(m_sought);
  const QString to = toQString(m_replacement);
  long count = 0;
  // This cursor only opens and closes the edit block. The block belongs to the document, so the
  // changes made through the other cursors fall into it and one undo takes them all back.
  QTextCursor edit(&document);
  edit.beginEditBlock();
  for (QTextCursor found = document.find(from, 0, kExact); !found.isNull();
       found = document.find(from, found, kExact)) {
    // The cursor ends up behind the inserted text, where the next search starts, so replacements
    // are not searched again: "a" by "aa" in "aa" gives "aaaa" with a count of 2, and the loop
    // ends.
    found.insertText(to);
    ++count;
  }
  // Closed before either message, so the block is ended on both ways out.
  edit.endEditBlock();
  if (count == 0) {
    tellNotFound(text::kReplaceTitle);
    return;
  }
  tell(numberWords(count) + Text(text::kReplacedTail), text::kReplaceTitle);
}

void SearchCommands::GotoLine() {
  const int lines = m_edit.blockCount();
  // Block numbers count from 0, the lines shown from 1.
  const Text current = numberWords(m_edit.textCursor().blockNumber() + 1);
  const std::optional<Text> asked =
      m_dialogs.inputBox(Text(text::kGotoPrompt) + numberWords(lines) + Text(text::kGotoPromptTail),
                         Text(text::kGotoTitle), current);
  if (!asked) return;
  bool isNumber = false;
  // Spaces around the number are allowed, so " 12 " gives 12. Empty text, "1x" or a number too
  // large for long leaves isNumber false.
  const long line = toQString(*asked).trimmed().toLong(&isNumber);
  // The upper limit also keeps the later cast to int from losing digits.
  if (!isNumber || line < 1 || line > lines) {
    tell(Text(text::kNoSuchLine) + numberWords(lines) + Text(text::kNoSuchLineTail),
         text::kGotoTitle);
    return;
  }
  m_edit.goToLine(static_cast<int>(line));
}

}  // namespace wendro
