// Lines of a text that follow its edits.
#include "editor/LineAnchors.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace wendro {

// Lines are held as text cursors, which Qt moves along with the document's edits, so a current
// line number is read back as block number plus one. LineAnchors keeps an unordered set of them;
// RunLines keeps one per line in the order taken, so index plus one is the run's line. RunLines
// returns numbers unchanged before take() and after drop().
std::vector<int> LineAnchors::lines() const {
  std::vector<int> held;
  held.reserve(m_anchors.size());
  for (const QTextCursor& anchor : m_anchors) held.push_back(anchor.blockNumber() + 1);
  std::sort(held.begin(), held.end());
  held.erase(std::unique(held.begin(), held.end()), held.end());
  return held;
}

void LineAnchors::setLines(const std::vector<int>& lines) {
  m_anchors.clear();
  for (const int line : lines) {
    // The test keeps a repeated number from toggling its line off again.
    if (!holds(line)) toggle(line);
  }
}

bool LineAnchors::holds(int line) const {
  return std::any_of(m_anchors.begin(), m_anchors.end(), [line](const QTextCursor& anchor) {
    return anchor.blockNumber() + 1 == line;
  });
}

bool LineAnchors::toggle(int line) {
  const QTextBlock block = m_document.findBlockByNumber(line - 1);
  if (!block.isValid()) return false;
  // Removes every anchor on the line, since a join can leave several there.
  const auto held = std::remove_if(
      m_anchors.begin(), m_anchors.end(),
      [line](const QTextCursor& anchor) { return anchor.blockNumber() + 1 == line; });
  if (held != m_anchors.end()) {
    m_anchors.erase(held, m_anchors.end());
    return false;
  }
  m_anchors.emplace_back(block);
  return true;
}

void RunLines::take(QTextDocument& document) {
  m_anchors.clear();
  m_anchors.reserve(static_cast<size_t>(document.blockCount()));
  for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
    m_anchors.emplace_back(block);
  }
}

int RunLines::lineNow(int runLine) const {
  if (m_anchors.empty()) return runLine;
  if (runLine < 1 || static_cast<size_t>(runLine) > m_anchors.size()) return 0;
  return m_anchors[static_cast<size_t>(runLine) - 1].blockNumber() + 1;
}

int RunLines::runLine(int line) const {
  if (m_anchors.empty()) return line;
  // The anchors stay in the order of their lines; a line put in has none of its own.
  const auto found = std::lower_bound(
      m_anchors.begin(), m_anchors.end(), line,
      [](const QTextCursor& anchor, int wanted) { return anchor.blockNumber() + 1 < wanted; });
  if (found == m_anchors.end() || found->blockNumber() + 1 != line) return 0;
  return static_cast<int>(found - m_anchors.begin()) + 1;
}

}  // namespace wendro
