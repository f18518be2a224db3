// Find, find next, replace and go to line in EDIT. They ask for their texts through the host's
// input boxes, so that they work alike in a window and, headless, on the terminal.
#pragma once

#include "core/Text.h"
#include "host/Dialogs.h"

namespace wendro {

class ProgramEdit;

class SearchCommands {
 public:
  SearchCommands(ProgramEdit& edit, Dialogs& dialogs);

  // Find: asks for a text and selects its next occurrence after the cursor, going on from
  // the top once the end is passed; says so when there is none.
  void Find();
  // FindNext: the next occurrence of the text asked for last; asks as Find before any.
  void FindNext();
  // Replace: asks for a text and what replaces it, and replaces every occurrence as one edit
  // (one undo takes it back); says how many, or that there were none.
  void Replace();
  // GotoLine: asks for a line number and puts the cursor at the start of that line.
  void GotoLine();

 private:
  // What the questions offer: the selection within one line, else the text asked for last.
  Text likelySought() const;
  // Selects the next occurrence of the text sought, or says that there is none.
  void findNext();
  void tell(const Text& text, TextView title);
  // That the text sought is nowhere, in a box titled [title].
  void tellNotFound(TextView title);

  ProgramEdit& m_edit;
  Dialogs& m_dialogs;
  Text m_sought;       // the text asked for last
  Text m_replacement;  // its replacement asked for last
};

}  // namespace wendro
