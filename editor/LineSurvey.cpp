// How one line of the editor's text reads before it runs.
#include "editor/LineSurvey.h"

#include <algorithm>

#include "engine/Keyword.h"
#include "engine/TextCase.h"

namespace wendro {
namespace {

constexpr size_t kNone = TextView::npos;

// The letters after "%" that name a value of the expansion, and those that make an escape.
constexpr TextView kSpecialLetters = u"iwracnmxytd";
constexpr TextView kEscapedAfterPercent = u"(),%";

// The first "sub_", in any letter case, in [line] from [from] to [to]; kNone when none.
size_t findSubKeyword(TextView line, size_t from, size_t to) {
  for (size_t at = from; at + 4 <= to; ++at) {
    if (lowerUnit(line[at]) == u's' && lowerUnit(line[at + 1]) == u'u' &&
        lowerUnit(line[at + 2]) == u'b' && line[at + 3] == u'_') {
      return at;
    }
  }
  return kNone;
}

size_t findIn(TextView line, TextView what, size_t from, size_t to) {
  const size_t at = line.substr(0, to).find(what, from);
  return at;
}

// The "$" and "%" forms of the expansion in [from, to), as spans; calls are left out.
void addExpansionSpans(TextView line, size_t from, size_t to, std::vector<Span>& spans) {
  auto add = [&](Stretch kind, size_t at) { spans.push_back({kind, static_cast<int>(at), 2}); };
  for (size_t at = from; at + 1 < to; ++at) {
    const char16_t next = line[at + 1];
    if (line[at] == u'$') {
      if (next == u'$') {
        add(Stretch::Escape, at++);
      } else if (next >= u'a' && next <= u'z') {
        add(Stretch::Reference, at++);
      }
    } else if (line[at] == u'%') {
      // %i is sought before %%: in "%%i" the second "%" and the "i" are the value.
      if (next == u'%' && at + 2 < to && line[at + 2] == u'i') continue;
      if (kSpecialLetters.find(next) != kNone) {
        add(Stretch::Special, at++);
      } else if (kEscapedAfterPercent.find(next) != kNone) {
        add(Stretch::Escape, at++);
      }
    }
  }
}

// The calls "%:" NAME ":%" in [from, to) as spans; false when there is none.
bool addCallSpans(TextView line, size_t from, size_t to, std::vector<Span>& spans) {
  bool found = false;
  for (size_t at = findIn(line, u"%:", from, to); at != kNone; at = findIn(line, u"%:", at, to)) {
    const size_t end = findIn(line, u":%", at + 2, to);
    const size_t stop = end == kNone ? to : end + 2;
    spans.push_back({Stretch::SubCall, static_cast<int>(at), static_cast<int>(stop - at)});
    found = true;
    at = stop;
  }
  return found;
}

// Where the keyword of [preview] stands in [text] as written, in any letter case.
size_t keywordPosition(TextView text, const LinePreview& preview) {
  const int chosen = takenBy(preview);
  if (chosen < 0) return kNone;
  Text lower(text);
  lowerCaseInPlace(lower);
  return lower.find(keywordText(static_cast<Keyword>(chosen)));
}

class LineSurveyor {
 public:
  LineSurveyor(TextView line, int state) : m_line(line), m_state(state) {}

  LineSurvey read() {
    const size_t length = m_line.size();
    size_t at = 0;
    // A comment cuts the line: each stretch of code between comments is read alone.
    while (at < length) {
      if (m_state & kInComment) {
        const size_t end = m_line.find(u"*/", at == m_commentStart ? at + 2 : at);
        const size_t stop = end == kNone ? length : end + 2;
        m_survey.spans.push_back(
            {Stretch::Comment, static_cast<int>(at), static_cast<int>(stop - at)});
        if (end != kNone) m_state &= ~kInComment;
        at = stop;
        continue;
      }
      const size_t open = m_line.find(u"/*", at);
      const size_t stop = open == kNone ? length : open;
      readCode(at, stop);
      if (open != kNone) {
        m_state |= kInComment;
        m_commentStart = open;
      }
      at = stop;
    }
    m_survey.stateAfter = m_state;
    return std::move(m_survey);
  }

 private:
  // Code between comments: each "|" ends a line of the store.
  void readCode(size_t from, size_t to) {
    size_t at = from;
    for (size_t bar = findIn(m_line, u"|", at, to); bar != kNone;
         bar = findIn(m_line, u"|", at, to)) {
      readStoreLine(at, bar);
      at = bar + 1;
    }
    readStoreLine(at, to);
  }

  // One line of the store: a macro declaration, or statements around the marks of a
  // subroutine declaration.
  void readStoreLine(size_t from, size_t to) {
    if (findIn(m_line, u"##", from, to) != kNone) {
      m_survey.spans.push_back(
          {Stretch::Macro, static_cast<int>(from), static_cast<int>(to - from)});
      addPart(LinePart::Kind::Macro, from, to);
      return;
    }
    size_t at = from;
    while (at < to) {
      const size_t head = findSubKeyword(m_line, at, to);
      const size_t close = findIn(m_line, u"}", at, to);
      if (close != kNone && (head == kNone || close < head)) {
        readPiece(at, close);
        mark(close, close + 1);
        m_state &= ~kInSubroutine;
        // The character after "}" goes with the declaration.
        at = std::min(close + 2, to);
      } else if (head != kNone) {
        readPiece(at, head);
        const size_t open = findIn(m_line, u"{", head, to);
        const size_t stop = open == kNone ? to : open + 1;
        mark(head, stop);
        m_state |= kInSubroutine;
        at = stop;
      } else {
        readPiece(at, to);
        at = to;
      }
    }
  }

  void mark(size_t from, size_t to) {
    m_survey.spans.push_back(
        {Stretch::SubDeclaration, static_cast<int>(from), static_cast<int>(to - from)});
  }

  // A piece that reaches the store as a line: a statement, a call or nothing.
  void readPiece(size_t from, size_t to) {
    // The store drops leading blanks, and empties a line of a single character.
    while (from < to && m_line[from] == u' ') ++from;
    if (to - from <= 1) return;
    if (addCallSpans(m_line, from, to, m_survey.spans)) {
      addExpansionSpans(m_line, from, to, m_survey.spans);
      addPart(LinePart::Kind::Call, from, to);
      return;
    }
    addExpansionSpans(m_line, from, to, m_survey.spans);
    LinePart& part = addPart(LinePart::Kind::Statement, from, to);
    const TextView text = m_line.substr(from, to - from);
    part.preview = previewLine(text);
    const int chosen = takenBy(part.preview);
    const size_t keyword = keywordPosition(text, part.preview);
    if (keyword != kNone) {
      const int length = static_cast<int>(keywordText(static_cast<Keyword>(chosen)).size());
      m_survey.spans.push_back({Stretch::Keyword, static_cast<int>(from + keyword), length});
    }
  }

  LinePart& addPart(LinePart::Kind kind, size_t from, size_t to) {
    LinePart& part = m_survey.parts.emplace_back();
    part.kind = kind;
    part.start = static_cast<int>(from);
    part.length = static_cast<int>(to - from);
    part.inSubroutine = (m_state & kInSubroutine) != 0;
    return part;
  }

  TextView m_line;
  int m_state;
  size_t m_commentStart = kNone;  // where the comment opened on this line, if it did
  LineSurvey m_survey;
};

}  // namespace

LineSurvey surveyLine(TextView line, int stateBefore) {
  return LineSurveyor(line, stateBefore).read();
}

bool isMarked(const LinePart& part) {
  return part.kind == LinePart::Kind::Statement && part.preview.leading >= 0 &&
         takenBy(part.preview) != part.preview.leading;
}

}  // namespace wendro
