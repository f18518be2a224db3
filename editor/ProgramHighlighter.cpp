// The colours and marks of EDIT.
#include "editor/ProgramHighlighter.h"

#include <QTextDocument>

#include "editor/LineExplanation.h"
#include "host/qt/QtText.h"

namespace wendro {
namespace {

// What a block keeps of its colouring: its marks.
struct BlockMarks : QTextBlockUserData {
  std::vector<LineMark> marks;
};

struct Colouring {
  Stretch kind;
  QColor light;  // on a light background
  QColor dark;   // on a dark one
  bool italic = false;
};

// The colour of every kind of stretch.
const Colouring kColourings[] = {
    {Stretch::Comment, QColor(0, 128, 0), QColor(120, 210, 120), true},
    {Stretch::Macro, QColor(128, 0, 160), QColor(220, 150, 255)},
    {Stretch::SubDeclaration, QColor(0, 110, 150), QColor(100, 210, 235)},
    {Stretch::SubCall, QColor(0, 110, 150), QColor(100, 210, 235)},
    {Stretch::Reference, QColor(170, 80, 0), QColor(255, 185, 100)},
    {Stretch::Special, QColor(190, 0, 120), QColor(255, 130, 205)},
    {Stretch::Escape, QColor(110, 110, 110), QColor(185, 185, 185)},
    {Stretch::Keyword, QColor(0, 0, 210), QColor(130, 175, 255)},
};
// The constructor files each format under its kind, so the order of the table is free; only the
// number of entries is checked here.
static_assert(std::size(kColourings) == kStretchCount, "a colour for every kind of stretch");

const QColor kMarkColour(230, 0, 0);

}  // namespace

// Both schemes are built once, so a change of background only selects the other row of m_schemes.
ProgramHighlighter::ProgramHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
  for (const Colouring& colouring : kColourings) {
    for (const bool dark : {false, true}) {
      QTextCharFormat& format = m_schemes[dark][static_cast<size_t>(colouring.kind)];
      format.setForeground(dark ? colouring.dark : colouring.light);
      format.setFontItalic(colouring.italic);
    }
  }
}

// Rehighlighting goes through the whole text, so a call that changes neither switch returns early.
void ProgramHighlighter::setShown(bool colours, bool marks) {
  if (colours == m_colours && marks == m_marks) return;
  m_colours = colours;
  m_marks = marks;
  rehighlight();
}

void ProgramHighlighter::setDark(bool dark) {
  if (dark == m_dark) return;
  m_dark = dark;
  // The wavy line has one colour for both backgrounds, so without colours the new scheme is only
  // remembered.
  if (m_colours) rehighlight();
}

const QTextCharFormat& ProgramHighlighter::format(Stretch kind) const {
  return m_schemes[m_dark][static_cast<size_t>(kind)];
}

// The span points into the block's own data, so it must not be kept past the next highlighting of
// that block.
std::span<const LineMark> ProgramHighlighter::marksOf(const QTextBlock& block) {
  if (const auto* kept = static_cast<const BlockMarks*>(block.userData())) return kept->marks;
  return {};
}

int ProgramHighlighter::stateBefore(const QTextBlock& block) {
  // The first block has no previous one, and Qt gives -1 for it as for a block not yet
  // highlighted; both count as state 0.
  const int state = block.previous().userState();
  return state < 0 ? 0 : state;
}

void ProgramHighlighter::highlightBlock(const QString& text) {
  const int before = previousBlockState();
  const TextView line(reinterpret_cast<const char16_t*>(text.utf16()),
                      static_cast<size_t>(text.size()));
  const LineSurvey survey = surveyLine(line, before < 0 ? 0 : before);
  // When this differs from the state the block had before, Qt goes on to highlight the next block
  // too.
  setCurrentBlockState(survey.stateAfter);

  if (m_colours) {
    for (const Span& span : survey.spans) setFormat(span.start, span.length, format(span.kind));
  }
  // Marks are gathered and stored even while they are not shown; the switch governs only the
  // underlining.
  std::vector<LineMark> marks;
  for (const LinePart& part : survey.parts) {
    if (isMarked(part)) {
      marks.push_back({part.start, part.length, markNote(part, survey.parts.size() == 1)});
    }
  }
  if (m_marks) {
    // The wavy line goes over the colours, one character at a time as they differ.
    for (const LineMark& mark : marks) {
      // setFormat replaces the whole format, so each character's own is read back first and keeps
      // its colour. A mark with start 4 and length 3 covers characters 4, 5 and 6.
      for (int at = mark.start; at < mark.start + mark.length; ++at) {
        QTextCharFormat marked = QSyntaxHighlighter::format(at);
        marked.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        marked.setUnderlineColor(kMarkColour);
        setFormat(at, 1, marked);
      }
    }
  }
  if (marks.empty()) {
    // Drops the marks left from the line's earlier text.
    setCurrentBlockUserData(nullptr);
  } else {
    auto* kept = new BlockMarks;
    kept->marks = std::move(marks);
    // The block takes ownership and deletes the data it held before.
    setCurrentBlockUserData(kept);
  }
}

}  // namespace wendro
