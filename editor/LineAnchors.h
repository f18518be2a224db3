// Lines of a text that follow its edits: a cursor at the start of each, which an insertion
// before it or a line put in above it carries along, as the text box moves its own cursor.
#pragma once

#include <QTextCursor>
#include <vector>

class QTextDocument;

namespace wendro {

// A set of lines, such as the breakpoints. Two lines that an edit joins become one.
class LineAnchors {
 public:
  explicit LineAnchors(QTextDocument& document) : m_document(document) {}

  // The lines (1-based), in order, each once.
  std::vector<int> lines() const;
  // The lines become [lines]; those the text does not have are left out.
  void setLines(const std::vector<int>& lines);
  bool holds(int line) const;
  // Adds [line] or takes it away; true when it is held afterwards. False, and nothing
  // changes, when the text has no such line.
  bool toggle(int line);
  void clear() { m_anchors.clear(); }
  bool empty() const { return m_anchors.empty(); }

 private:
  QTextDocument& m_document;
  std::vector<QTextCursor> m_anchors;
};

// Every line of a text as a run took it, followed through the edits made during the run, so
// that the lines the run names are found in the text as it is now, and the other way round.
// Until lines are taken, and once they are dropped, every line is its own.
class RunLines {
 public:
  // Takes the lines of [document] as they are now.
  void take(QTextDocument& document);
  void drop() { m_anchors.clear(); }
  // The line of the text now that was line [runLine] of the run's; 0 when there is none.
  int lineNow(int runLine) const;
  // The line of the run's text that line [line] of the text now was; 0 for a line put in
  // since the run took them.
  int runLine(int line) const;

 private:
  std::vector<QTextCursor> m_anchors;  // at the start of each line of the run's text
};

}  // namespace wendro
