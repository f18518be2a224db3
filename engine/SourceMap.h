// Where each line of the program store came from in the program file.
#pragma once

#include <utility>
#include <vector>

namespace wendro {

// The file line of every line of a final program store, as the preprocessor made the store.
class SourceMap {
 public:
  SourceMap() = default;
  // [fileLines]: entry i is the file line of store line i + 1.
  explicit SourceMap(std::vector<int> fileLines) : m_fileLines(std::move(fileLines)) {}

  // The line of the program file (1-based) that store line [storeLine] (1-based, as LineNo
  // counts) came from; 0 when none is known: the empty first line, a line that the
  // preprocessor emptied, a store that no preprocessing made.
  int fileLine(int storeLine) const {
    if (storeLine < 1 || static_cast<size_t>(storeLine) > m_fileLines.size()) return 0;
    return m_fileLines[static_cast<size_t>(storeLine) - 1];
  }

  // The number of store lines mapped.
  size_t size() const { return m_fileLines.size(); }

 private:
  std::vector<int> m_fileLines;
};

}  // namespace wendro
