// The breakpoints of each program file of the session.
#include "editor/BreakpointFiles.h"

#include <QWidget>

namespace wendro {

BreakpointFiles::BreakpointFiles(QWidget& window, std::function<Text()> currentPath)
    : m_currentPath(std::move(currentPath)),
      m_captions(QObject::connect(&window, &QWidget::windowTitleChanged, &window,
                                  [this] { captioned(); })) {}

BreakpointFiles::~BreakpointFiles() { QObject::disconnect(m_captions); }

void BreakpointFiles::captioned() {
  m_captionedBefore = m_captioned;
  m_captioned = m_currentPath();
}

std::vector<int> BreakpointFiles::replace(const std::vector<int>& replaced) {
  const Text coming = m_currentPath();
  // A caption that already names the file coming in came with it; the one before named the
  // file going.
  const Text& going = m_captioned == coming ? m_captionedBefore : m_captioned;
  if (!going.empty()) {
    if (replaced.empty()) {
      m_kept.erase(going);
    } else {
      m_kept[going] = replaced;
    }
  }
  m_captioned = m_captionedBefore = coming;
  if (coming.empty()) return {};
  const auto kept = m_kept.find(coming);
  return kept == m_kept.end() ? std::vector<int>() : kept->second;
}

}  // namespace wendro
