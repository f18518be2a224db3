// The source preprocessor: comments, line separators, macros and subroutines
// are resolved as plain text before a run.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Frontend.h"
#include "engine/LineOrigins.h"
#include "engine/ProgramStore.h"
#include "engine/RunState.h"
#include "engine/SourceMap.h"

namespace wendro {

// Bounds on the substitutions, so that text that keeps regenerating itself
// is reported instead of running on.
inline constexpr size_t kMaximumProgramLength = 4 * 1024 * 1024;
inline constexpr long kMaximumSubstitutions = 100000;

class Preprocessor {
 public:
  // [frontend], when given, is told of each message, with the file line it is about, before
  // it is shown.
  Preprocessor(RunState& state, ProgramStore& store, Dialogs& dialogs,
               RunFrontend* frontend = nullptr)
      : m_state(state), m_store(store), m_dialogs(dialogs), m_frontend(frontend) {}

  // What the text is preprocessed for. A run puts ten blanks before the text and one after
  // it. A build leaves out the blanks before it and keeps the one after it, so that its last
  // line reads as in a run (a "}" there has its character after it, a macro value its
  // blank), and gives the text a second blank at its end before the line pass.
  enum class Purpose { Run, Build };

  // The final program text of [editorText] (CR LF lines), which starts with a CR; nothing
  // after a message has been shown. The subroutines are recorded in SubNames and SubBodies.
  std::optional<Text> Preprocess(Text editorText, Purpose purpose = Purpose::Run);

  // Where each line of the final text came from in [editorText], after a Preprocess that gave
  // one: the file line of each store line, counting the empty first line.
  const SourceMap& sourceMap() const { return m_sourceMap; }
  SourceMap takeSourceMap() { return std::move(m_sourceMap); }

  // What the line pass keeps of a line of the store: nothing for a line with "##" or one that
  // is, or becomes, one character long; else the line from its first character that is not a
  // leading blank.
  static TextView linePass(TextView line) {
    if (line.find(u"##") != TextView::npos) return {};
    size_t first = 0;
    while (first < line.size() && line[first] == u' ' && line.size() - first > 1) ++first;
    if (line.size() - first == 1) return {};
    return line.substr(first);
  }

 private:
  // The passes, in their order: each takes the text and gives the result, or nothing after
  // its message, and keeps the origins of the text's pieces (m_origins) in step.
  std::optional<Text> removeComments(Text text);
  Text splitAtBars(Text text);
  static Text addMargins(Text text, Purpose purpose);
  // [lines]: the store as the first write left it.
  std::optional<Text> applyMacros(Text text, const std::vector<Text>& lines);
  std::optional<Text> takeSubroutines(Text text);
  std::optional<Text> expandCalls(Text text);
  // Writes [text] to the store, reads it back and joins its lines (linePass); makes the source
  // map.
  std::optional<Text> joinStoreLines(const Text& text);

  // Shows a message about file line [line] (0: none known).
  void show(const Text& text, int line);
  void showMacro(const Text& line, TextView text, int fileLine);
  // The file lines of the body of subroutine [slot] (m_bodies) as a call brings it into the
  // pieces [first, last] of the text; [prefixBlank]: the piece holds only blanks before the call.
  void callOrigins(int slot, size_t first, size_t last, bool prefixBlank);

  // The file lines of a subroutine's body: one for each of its pieces, and whether its first
  // and last pieces hold only blanks.
  struct BodyOrigins {
    bool recorded = false;  // declared in the text being preprocessed
    std::vector<int> pieces;
    bool firstBlank = false;
    bool lastBlank = false;
  };

  RunState& m_state;
  ProgramStore& m_store;
  Dialogs& m_dialogs;
  RunFrontend* m_frontend;
  long m_substitutions = 0;
  LineOrigins m_origins;
  std::array<BodyOrigins, kSubroutineSlots + 1> m_bodies;
  SourceMap m_sourceMap;
};

}  // namespace wendro
