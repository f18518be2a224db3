// The source preprocessor.
//
// Every pass is a plain substitution on the whole program text, which it is
// given and gives on to the next: searches are exact, case-sensitive and find
// the first occurrence in the whole text.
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

std::optional<Text> Preprocessor::Preprocess(Text editorText, Purpose purpose) {
  m_substitutions = 0;
  std::optional<Text> uncommented = removeComments(std::move(editorText));
  if (!uncommented) return std::nullopt;
  Text text = addMargins(splitAtBars(std::move(*uncommented)), purpose);
  std::vector<Text> lines;
  if (!m_store.writeThenRead(text, lines)) return std::nullopt;
  std::optional<Text> resolved = applyMacros(std::move(text), lines);
  if (resolved) resolved = takeSubroutines(std::move(*resolved));
  if (resolved) resolved = expandCalls(std::move(*resolved));
  if (!resolved) return std::nullopt;
  if (purpose == Purpose::Build) *resolved += u' ';
  return joinStoreLines(*resolved);
}

std::optional<Text> Preprocessor::removeComments(Text text) {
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
      return std::nullopt;
    }
    // An end mark two or more characters before the first start mark would
    // keep doubling the text between them: it has no start of its own.
    if ((start == npos && end != npos) || (start != npos && end + 2 <= start)) {
      show(Text(message::kCommentStartMissing));
      return std::nullopt;
    }
    if (start == npos) {
      if (from == 0) return text;
      out.append(text, from);
      return out;
    }
    out.append(text, from, start - from);
    out.push_back(CR);
    from = end + 2;
  }
}

Text Preprocessor::splitAtBars(Text text) {
  for (char16_t& c : text) {
    if (c == u'|') c = CR;
  }
  return text;
}

Text Preprocessor::addMargins(Text text, Purpose purpose) {
  if (purpose == Purpose::Run) text.insert(0, 10, u' ');
  text += u' ';
  return text;
}

std::optional<Text> Preprocessor::applyMacros(Text text, const std::vector<Text>& lines) {
  const MacroPassResult result =
      replaceAllMacros(text, lines, m_substitutions, kMaximumSubstitutions, kMaximumProgramLength);
  if (result.problem == MacroProblem::None) return text;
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
  return std::nullopt;
}

std::optional<Text> Preprocessor::takeSubroutines(Text text) {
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
        return std::nullopt;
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
          return std::nullopt;
        }
        if (slot == kSubroutineSlots) {
          show(Text(message::kSubTooMany));
          return std::nullopt;
        }
      }
      if (c < o) {
        show(misuse);
        return std::nullopt;
      }
      m_state.SubBodies[slot] = text.substr(o + 1, c - o - 1);
    }
    if (c == npos && k != npos) {
      show(Text(message::kSubEndMissing));
      return std::nullopt;
    }
    if (k == npos && c != npos) {
      show(Text(message::kSubStartMissing));
      return std::nullopt;
    }
    if (c != npos) {
      // The declaration goes from its keyword to its "}" and the one
      // character after it, normally the line break.
      if (c + 2 > text.size()) {
        show(misuse);
        return std::nullopt;
      }
      text.replace(k, c + 2 - k, 1, CR);
    }
    if (k == npos) return text;
  }
}

std::optional<Text> Preprocessor::expandCalls(Text text) {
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
        return std::nullopt;
      }
      const Text name = text.substr(b + 2, e - b - 2);
      int entry = 1;
      while (m_state.SubNames[entry] != name) {
        if (entry == kSubroutineSlots) {
          show(name + Text(message::kSubUndefined));
          return std::nullopt;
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
        return std::nullopt;
      }
      const size_t callLength = e + 2 - b;
      text.replace(b, callLength, body);
      for (Expansion& expansion : open) expansion.end = expansion.end + body.size() - callLength;
      open.push_back({b + body.size(), entry});
      from = b == 0 ? 0 : b - 1;
    }
    if (e == npos && b != npos) {
      show(Text(message::kCallEndMissing));
      return std::nullopt;
    }
    if (b == npos && e != npos) {
      show(Text(message::kCallStartMissing));
      return std::nullopt;
    }
    if (b == npos) return text;
  }
}

std::optional<Text> Preprocessor::joinStoreLines(const Text& text) {
  std::vector<Text> lines;
  if (!m_store.writeThenRead(text, lines)) return std::nullopt;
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
  return joined;
}

}  // namespace wendro
