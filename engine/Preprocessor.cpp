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

void Preprocessor::show(const Text& text, int line) {
  if (m_frontend != nullptr) m_frontend->failureShown({text, line});
  m_dialogs.messageBox(text, Text(message::kEditorTitle), Buttons::Ok, Icon::None, Answer::Ok);
}

void Preprocessor::showMacro(const Text& line, TextView text, int fileLine) {
  show(line + u"\r\r" + Text(message::kMacroHead) + u"\r" + Text(text), fileLine);
}

std::optional<Text> Preprocessor::Preprocess(Text editorText, Purpose purpose) {
  m_substitutions = 0;
  m_origins = LineOrigins::ofFile(editorText);
  m_sourceMap = SourceMap();
  for (BodyOrigins& body : m_bodies) body.recorded = false;
  std::optional<Text> uncommented = removeComments(std::move(editorText));
  if (!uncommented) return std::nullopt;
  Text text = addMargins(splitAtBars(std::move(*uncommented)), purpose);
  // The blanks before the text move every place in it.
  m_origins.changedFrom(0);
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
  // The pieces of [out], and the piece of [text] that holds [from].
  LineOrigins origins;
  origins.append(m_origins[0]);
  size_t piece = 0;
  // Appends [text] from [from] to [to] to [out], with the pieces it starts.
  const auto copy = [&](size_t from, size_t to) {
    for (size_t crs = LineOrigins::crsIn(text, from, to); crs > 0; --crs) {
      origins.append(m_origins[++piece]);
    }
    out.append(text, from, to - from);
  };
  size_t from = 0;
  for (;;) {
    const size_t start = text.find(u"/*", from);
    const size_t end = text.find(u"*/", from);
    if (start != npos && end == npos) {
      show(Text(message::kCommentEndMissing), m_origins.originAt(text, start));
      return std::nullopt;
    }
    // An end mark two or more characters before the first start mark would
    // keep doubling the text between them: it has no start of its own.
    if ((start == npos && end != npos) || (start != npos && end + 2 <= start)) {
      show(Text(message::kCommentStartMissing), m_origins.originAt(text, end));
      return std::nullopt;
    }
    if (start == npos) {
      if (from == 0) return text;
      copy(from, text.size());
      m_origins = std::move(origins);
      return out;
    }
    copy(from, start);
    // The comment's CR starts the piece of the text after it.
    out.push_back(CR);
    piece += LineOrigins::crsIn(text, start, end + 2);
    origins.append(m_origins[piece]);
    from = end + 2;
  }
}

Text Preprocessor::splitAtBars(Text text) {
  if (LineOrigins::count(text, u'|', 0, text.size()) == 0) return text;
  for (size_t at = text.find(u'|'); at != npos; at = text.find(u'|', at + 1)) {
    m_origins.split(m_origins.pieceAt(text, at));
    text[at] = CR;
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
  if (result.problem == MacroProblem::None) {
    // Each declaration's line became one CR, which splits its piece in two of its origin;
    // neither a name nor a value holds a CR, so the other pieces stay and only their places
    // move.
    size_t declarations = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
      if (lines[k].find(u"##") != npos) m_origins.split(k + declarations++);
    }
    m_origins.changedFrom(0);
    return text;
  }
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
  // The pieces are as the store's lines were: the message names the declaration's file line.
  const int origin = result.line < m_origins.count() ? m_origins[result.line] : 0;
  for (const auto& shown : kMessages) {
    if (shown.problem == result.problem) showMacro(lines[result.line], shown.text, origin);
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
        show(misuse, m_origins.originAt(text, k));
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
          show(Text(message::kSubPrefix) + name + Text(message::kSubTwice),
               m_origins.originAt(text, k));
          return std::nullopt;
        }
        if (slot == kSubroutineSlots) {
          show(Text(message::kSubTooMany), m_origins.originAt(text, k));
          return std::nullopt;
        }
      }
      if (c < o) {
        show(misuse, m_origins.originAt(text, k));
        return std::nullopt;
      }
      m_state.SubBodies[slot] = text.substr(o + 1, c - o - 1);
      const TextView body = m_state.SubBodies[slot];
      BodyOrigins& origins = m_bodies[slot];
      const size_t first = m_origins.pieceAt(text, o + 1);
      const size_t pieces = LineOrigins::crsIn(body, 0, body.size()) + 1;
      origins.recorded = true;
      origins.pieces.clear();
      for (size_t piece = first; piece < first + pieces; ++piece) {
        origins.pieces.push_back(m_origins[piece]);
      }
      origins.firstBlank = LineOrigins::blank(body.substr(0, body.find(CR)));
      origins.lastBlank = LineOrigins::blank(body.substr(body.rfind(CR) + 1));
    }
    if (c == npos && k != npos) {
      show(Text(message::kSubEndMissing), m_origins.originAt(text, k));
      return std::nullopt;
    }
    if (k == npos && c != npos) {
      show(Text(message::kSubStartMissing), m_origins.originAt(text, c));
      return std::nullopt;
    }
    if (c != npos) {
      // The declaration goes from its keyword to its "}" and the one
      // character after it, normally the line break.
      if (c + 2 > text.size()) {
        show(misuse, m_origins.originAt(text, k));
        return std::nullopt;
      }
      // What stands before the keyword and after the removed character stays in its piece.
      const size_t first = m_origins.pieceAt(text, k);
      const size_t last = first + LineOrigins::crsIn(text, k, c + 2);
      const int kept[] = {m_origins[first], m_origins[last]};
      m_origins.replace(first, last - first + 1, kept);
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
        show(Text(message::kBraceMisuse), m_origins.originAt(text, b));
        return std::nullopt;
      }
      const Text name = text.substr(b + 2, e - b - 2);
      int entry = 1;
      while (m_state.SubNames[entry] != name) {
        if (entry == kSubroutineSlots) {
          show(name + Text(message::kSubUndefined), m_origins.originAt(text, b));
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
        show(name + Text(message::kSubSelf), m_origins.originAt(text, b));
        return std::nullopt;
      }
      // The marks hold no CR: the call's pieces are its name's.
      const size_t first = m_origins.pieceAt(text, b);
      const size_t last = first + LineOrigins::crsIn(name, 0, name.size());
      callOrigins(entry, first, last, LineOrigins::blankBefore(text, b));
      const size_t callLength = e + 2 - b;
      text.replace(b, callLength, body);
      for (Expansion& expansion : open) expansion.end = expansion.end + body.size() - callLength;
      open.push_back({b + body.size(), entry});
      from = b == 0 ? 0 : b - 1;
    }
    if (e == npos && b != npos) {
      show(Text(message::kCallEndMissing), m_origins.originAt(text, b));
      return std::nullopt;
    }
    if (b == npos && e != npos) {
      show(Text(message::kCallStartMissing), m_origins.originAt(text, e));
      return std::nullopt;
    }
    if (b == npos) return text;
  }
}

void Preprocessor::callOrigins(int slot, size_t first, size_t last, bool prefixBlank) {
  const BodyOrigins& body = m_bodies[static_cast<size_t>(slot)];
  const int call = m_origins[first];
  const int after = m_origins[last];
  // A body that this text did not declare (an entry without a declaration) takes the call's
  // line.
  if (!body.recorded) {
    const TextView text = m_state.SubBodies[static_cast<size_t>(slot)];
    const std::vector<int> same(LineOrigins::crsIn(text, 0, text.size()) + 1, call);
    m_origins.replace(first, last - first + 1, same);
    return;
  }
  const std::span<int> pieces = m_origins.replace(first, last - first + 1, body.pieces);
  // The first piece is the text before the call and the body's first piece, the last piece
  // the body's last piece and the text after the call: each takes the line of the first of
  // its parts that holds more than blanks.
  if (pieces.size() == 1) {
    if (!prefixBlank) pieces[0] = call;
    if (prefixBlank && body.firstBlank) pieces[0] = after;
    return;
  }
  if (!prefixBlank || body.firstBlank) pieces.front() = call;
  if (body.lastBlank) pieces.back() = after;
}

std::optional<Text> Preprocessor::joinStoreLines(const Text& text) {
  std::vector<Text> lines;
  if (!m_store.writeThenRead(text, lines)) return std::nullopt;
  // The store's lines are the text's pieces, one for one.
  const std::vector<int>& origins = m_origins.all();
  const bool known = lines.size() == origins.size();
  std::vector<int> fileLines(lines.size() + 1, 0);
  Text joined;
  for (size_t k = 0; k < lines.size(); ++k) {
    const TextView kept = linePass(lines[k]);
    joined += CR;
    joined.append(kept);
    if (known && !kept.empty()) fileLines[k + 1] = origins[k];
  }
  m_sourceMap = SourceMap(std::move(fileLines));
  return joined;
}

}  // namespace wendro
