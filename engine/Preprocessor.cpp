// The source preprocessor.
//
// Every pass is a plain substitution on the whole program text in WorkLine:
// searches are exact, case-sensitive and find the first occurrence in the
// whole text.
#include "engine/Preprocessor.h"

#include <vector>

#include "engine/MacroReplacement.h"
#include "engine/Messages.h"

namespace wendro {
namespace {

constexpr size_t npos = Text::npos;
constexpr char16_t CR = u'\r';

// The letter-case forms of the subroutine keyword, in the order they are
// looked for: the first form that occurs anywhere wins.
constexpr TextView kSubForms[] = {u"sub_", u"SUB_", u"SUb_", u"Sub_",
                                  u"suB_", u"sUB_", u"sUb_", u"SuB_"};

size_t findSubKeyword(const Text& text) {
  for (TextView form : kSubForms) {
    const size_t at = text.find(form);
    if (at != npos) return at;
  }
  return npos;
}

}  // namespace

void Preprocessor::show(const Text& text) {
  m_dialogs.messageBox(text, Text(message::kEditorTitle), Buttons::Ok, Icon::None, Answer::Ok);
}

void Preprocessor::showMacro(const Text& line, TextView text) {
  show(line + u"\r\r" + Text(message::kMacroHead) + u"\r" + Text(text));
}

bool Preprocessor::Preprocess(Purpose purpose) {
  m_substitutions = 0;
  if (!removeComments()) return false;
  splitAtBars();
  addMargins(purpose);
  std::vector<Text> lines;
  if (!m_store.writeThenRead(m_state.WorkLine, lines)) return false;
  if (!applyMacros(lines)) return false;
  if (!takeSubroutines()) return false;
  if (!expandCalls()) return false;
  if (purpose == Purpose::Build) m_state.WorkLine += u' ';
  return joinStoreLines();
}

bool Preprocessor::removeComments() {
  Text& text = m_state.WorkLine;
  // The text before a removed comment ends in the CR put in its place, and
  // neither mark holds a CR, so no mark stands before [from]: the text is
  // copied once instead of being rebuilt for every comment.
  Text out;
  size_t from = 0;
  for (;;) {
    const size_t start = text.find(u"/*", from);
    const size_t end = text.find(u"*/", from);
    if (start != npos && end == npos) {
      show(Text(message::kCommentEndMissing));
      return false;
    }
    // An end mark two or more characters before the first start mark would
    // keep doubling the text between them: it has no start of its own.
    if ((start == npos && end != npos) || (start != npos && end + 2 <= start)) {
      show(Text(message::kCommentStartMissing));
      return false;
    }
    if (start == npos) {
      if (from == 0) return true;
      out.append(text, from);
      text = std::move(out);
      return true;
    }
    out.append(text, from, start - from);
    out.push_back(CR);
    from = end + 2;
  }
}

void Preprocessor::splitAtBars() {
  for (char16_t& c : m_state.WorkLine) {
    if (c == u'|') c = CR;
  }
}

void Preprocessor::addMargins(Purpose purpose) {
  if (purpose == Purpose::Run) m_state.WorkLine.insert(0, 10, u' ');
  m_state.WorkLine += u' ';
}

bool Preprocessor::applyMacros(const std::vector<Text>& lines) {
  const MacroPassResult result = replaceAllMacros(m_state.WorkLine, lines, m_substitutions,
                                                  kMaximumSubstitutions, kMaximumProgramLength);
  if (result.problem == MacroProblem::None) return true;
  constexpr struct {
    MacroProblem problem;
    TextView text;
  } kMessages[] = {
      {MacroProblem::NoData, message::kMacroNoData},
      {MacroProblem::Overlap, message::kMacroOverlap},
      {MacroProblem::NoBlank, message::kMacroNoBlank},
      {MacroProblem::NoName, message::kMacroNoName},
      {MacroProblem::Self, message::kMacroSelf},
      {MacroProblem::Runaway, message::kRunaway},
  };
  for (const auto& shown : kMessages) {
    if (shown.problem == result.problem) showMacro(lines[result.line], shown.text);
  }
  return false;
}

bool Preprocessor::takeSubroutines() {
  Text& text = m_state.WorkLine;
  const Text misuse(message::kBraceMisuse);
  for (;;) {
    const size_t k = findSubKeyword(text);
    const size_t c = text.find(u'}');
    if (k != npos && c != npos) {
      // The name is cut, and checked against the table, before the body:
      // a body whose "}" stands before its "{" is misuse only then.
      const size_t o = text.find(u'{');
      if (o == npos || o < k + 4) {
        show(misuse);
        return false;
      }
      const Text name = text.substr(k + 4, o - k - 4);
      int slot = 1;
      for (;; ++slot) {
        if (m_state.SubNames[slot].empty()) {
          m_state.SubNames[slot] = name;
          break;
        }
        if (m_state.SubNames[slot] == name) {
          show(Text(message::kSubPrefix) + name + Text(message::kSubTwice));
          return false;
        }
        if (slot == kSubroutineSlots) {
          show(Text(message::kSubTooMany));
          return false;
        }
      }
      if (c < o) {
        show(misuse);
        return false;
      }
      m_state.SubBodies[slot] = text.substr(o + 1, c - o - 1);
    }
    if (c == npos && k != npos) {
      show(Text(message::kSubEndMissing));
      return false;
    }
    if (k == npos && c != npos) {
      show(Text(message::kSubStartMissing));
      return false;
    }
    if (c != npos) {
      // The declaration goes from its keyword to its "}" and the one
      // character after it, normally the line break.
      if (c + 2 > text.size()) {
        show(misuse);
        return false;
      }
      text.replace(k, c + 2 - k, 1, CR);
    }
    if (k == npos) return true;
  }
}

bool Preprocessor::expandCalls() {
  Text& text = m_state.WorkLine;
  // The bodies being expanded around the current call, innermost last: a
  // call of a subroutine inside its own expansion would never end.
  struct Expansion {
    size_t end;  // one past the inserted body
    int entry;
  };
  std::vector<Expansion> open;
  // Neither mark occurs before the last call, but for one that the inserted
  // body completes: the searches may start one character before it.
  size_t from = 0;
  for (;;) {
    const size_t b = text.find(u"%:", from);
    const size_t e = text.find(u":%", from);
    if (b != npos && e != npos) {
      if (e < b + 2) {
        show(Text(message::kBraceMisuse));
        return false;
      }
      const Text name = text.substr(b + 2, e - b - 2);
      int entry = 1;
      while (m_state.SubNames[entry] != name) {
        if (entry == kSubroutineSlots) {
          show(name + Text(message::kSubUndefined));
          return false;
        }
        ++entry;
      }
      while (!open.empty() && open.back().end <= b) open.pop_back();
      bool recursive = false;
      for (const Expansion& expansion : open) recursive = recursive || expansion.entry == entry;
      const Text& body = m_state.SubBodies[entry];
      if (recursive || ++m_substitutions > kMaximumSubstitutions ||
          text.size() + body.size() > kMaximumProgramLength) {
        show(name + Text(message::kSubSelf));
        return false;
      }
      const size_t callLength = e + 2 - b;
      text.replace(b, callLength, body);
      for (Expansion& expansion : open) expansion.end = expansion.end + body.size() - callLength;
      open.push_back({b + body.size(), entry});
      from = b == 0 ? 0 : b - 1;
    }
    if (e == npos && b != npos) {
      show(Text(message::kCallEndMissing));
      return false;
    }
    if (b == npos && e != npos) {
      show(Text(message::kCallStartMissing));
      return false;
    }
    if (b == npos) return true;
  }
}

bool Preprocessor::joinStoreLines() {
  std::vector<Text> lines;
  if (!m_store.writeThenRead(m_state.WorkLine, lines)) return false;
  Text joined;
  for (Text& line : lines) {
    if (line.find(u"##") != npos) line.clear();
    size_t first = 0;
    while (first < line.size() && line[first] == u' ' && line.size() - first > 1) ++first;
    if (line.size() - first == 1) {
      line.clear();
      first = 0;
    }
    joined += CR;
    joined.append(line, first);
  }
  m_state.WorkLine = std::move(joined);
  return true;
}

}  // namespace wendro
