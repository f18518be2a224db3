// Where a run pauses before a statement: the breakpoints, as lines of the program file and as
// the store lines they became, and the variables as the last pause saw them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Text.h"
#include "engine/RunState.h"
#include "engine/SourceMap.h"

namespace wendro {

class PausePoints {
 public:
  // The lines of the program file (1-based) before whose statements a run pauses.
  void setFileLines(std::vector<int> fileLines);

  // Makes the store lines of a run from [map] with [lineCount] lines: a file line that became
  // several store lines, through "|" or a comment, pauses before the first of each stretch of
  // them, so once for the line where it stands (and once for each call of a subroutine whose
  // body holds it). A run without a source map has none.
  void mapTo(const SourceMap& map, int lineCount);
  // No store line pauses (after a run, or before the next is mapped).
  void unmap();
  // True when store line [storeLine] (1-based) pauses.
  bool at(int storeLine) const {
    return storeLine >= 1 && static_cast<size_t>(storeLine) < m_storeLines.size() &&
           m_storeLines[static_cast<size_t>(storeLine)] != 0;
  }
  // True when any store line pauses.
  bool any() const { return m_any; }

  // The letters (a to z, in order) of the variables whose text differs from the previous
  // pause's; none at the first pause of a run. Takes the texts for the next pause.
  Text changedSince(const RunState& state);
  // The next pause is the first of a run again.
  void forgetValues() { m_seen = false; }

 private:
  std::vector<int> m_fileLines;            // sorted, each once
  std::vector<std::uint8_t> m_storeLines;  // entry 0 unused; 1 where the store line pauses
  bool m_any = false;
  std::array<Text, kVariableCount + 1> m_values;  // at the previous pause
  bool m_seen = false;                            // a pause of this run has taken them
};

}  // namespace wendro
