// The source preprocessor: comments, line separators, macros and subroutines
// are resolved as plain text before a run.
#pragma once

#include <optional>
#include <vector>

#include "engine/ProgramStore.h"
#include "engine/RunState.h"

namespace wendro {

// Bounds on the substitutions, so that text that keeps regenerating itself
// is reported instead of running on.
inline constexpr size_t kMaximumProgramLength = 4 * 1024 * 1024;
inline constexpr long kMaximumSubstitutions = 100000;

class Preprocessor {
 public:
  Preprocessor(RunState& state, ProgramStore& store, Dialogs& dialogs)
      : m_state(state), m_store(store), m_dialogs(dialogs) {}

  // What the text is preprocessed for. A run puts ten blanks before the text and one after
  // it. A build leaves out the blanks before it and keeps the one after it, so that its last
  // line reads as in a run (a "}" there has its character after it, a macro value its
  // blank), and gives the text a second blank at its end before the line pass.
  enum class Purpose { Run, Build };

  // The final program text of [editorText] (CR LF lines), which starts with a CR; nothing
  // after a message has been shown. The subroutines are recorded in SubNames and SubBodies.
  std::optional<Text> Preprocess(Text editorText, Purpose purpose = Purpose::Run);

  // The passes, in their order: each takes the text and gives the result, or nothing after
  // its message.
  std::optional<Text> removeComments(Text text);
  static Text splitAtBars(Text text);
  static Text addMargins(Text text, Purpose purpose);
  // [lines]: the store as the first write left it.
  std::optional<Text> applyMacros(Text text, const std::vector<Text>& lines);
  std::optional<Text> takeSubroutines(Text text);
  std::optional<Text> expandCalls(Text text);
  // Writes [text] to the store, reads it back and joins its lines: lines
  // with "##" are emptied, leading blanks go, a one-character line empties.
  std::optional<Text> joinStoreLines(const Text& text);

 private:
  void show(const Text& text);
  void showMacro(const Text& line, TextView text);

  RunState& m_state;
  ProgramStore& m_store;
  Dialogs& m_dialogs;
  long m_substitutions = 0;
};

}  // namespace wendro
