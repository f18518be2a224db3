// The colours of EDIT: a syntax highlighter that reads each line as the preprocessor and the
// dispatch will (editor/LineSurvey.h) and gives every kind of stretch its format from one
// table, and a wavy line, with its explanation, to the parts that run as another statement
// than the one they start with.
#pragma once

#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <array>
#include <span>
#include <vector>

#include "editor/LineSurvey.h"

namespace wendro {

// A marked part of a line: where it stands in its line and why it is marked.
struct LineMark {
  int start;
  int length;
  QString note;
};

class ProgramHighlighter : public QSyntaxHighlighter {
 public:
  explicit ProgramHighlighter(QTextDocument* document);

  // Colours and marks shown or not; either change colours the text anew.
  void setShown(bool colours, bool marks);
  // The scheme for a dark background (white on black) or a light one.
  void setDark(bool dark);
  // The format of the kind of stretch [kind] in the scheme in force.
  const QTextCharFormat& format(Stretch kind) const;

  // The marks of [block], as the last colouring found them (also while they are not shown).
  static std::span<const LineMark> marksOf(const QTextBlock& block);
  // The CarriedState bits at the start of [block].
  static int stateBefore(const QTextBlock& block);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  using Formats = std::array<QTextCharFormat, kStretchCount>;

  std::array<Formats, 2> m_schemes;  // light, dark
  bool m_dark = false;
  bool m_colours = true;
  bool m_marks = true;
};

}  // namespace wendro
