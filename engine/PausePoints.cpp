// The breakpoints of a run and the variables of its previous pause.
#include "engine/PausePoints.h"

#include <algorithm>

namespace wendro {

void PausePoints::setFileLines(std::vector<int> fileLines) {
  std::sort(fileLines.begin(), fileLines.end());
  fileLines.erase(std::unique(fileLines.begin(), fileLines.end()), fileLines.end());
  m_fileLines = std::move(fileLines);
}

void PausePoints::mapTo(const SourceMap& map, int lineCount) {
  unmap();
  if (m_fileLines.empty() || map.size() == 0) return;
  m_storeLines.assign(static_cast<size_t>(std::max(lineCount, 0)) + 1, 0);
  int previous = 0;
  for (int storeLine = 1; storeLine <= lineCount; ++storeLine) {
    const int fileLine = map.fileLine(storeLine);
    // The empty store lines between the parts of a line do not end its stretch.
    if (fileLine == 0) continue;
    if (fileLine != previous &&
        std::binary_search(m_fileLines.begin(), m_fileLines.end(), fileLine)) {
      m_storeLines[static_cast<size_t>(storeLine)] = 1;
      m_any = true;
    }
    previous = fileLine;
  }
}

void PausePoints::unmap() {
  m_storeLines.clear();
  m_any = false;
}

Text PausePoints::changedSince(const RunState& state) {
  Text changed;
  for (int slot = 1; slot <= kVariableCount; ++slot) {
    const Text& value = state.Variables[slot].text();
    if (m_seen && value != m_values[slot]) changed += static_cast<char16_t>(u'a' + slot - 1);
    m_values[slot] = value;
  }
  m_seen = true;
  return changed;
}

}  // namespace wendro
