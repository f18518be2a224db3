// A text file read one line at a time.
#pragma once

#include "core/Text.h"

namespace wendro {

// A text file of the system's code page, read one line at a time.
class TextReader {
 public:
  virtual ~TextReader() = default;
  // The next line with the line end that closes it (CR LF, a lone CR or a
  // lone LF; none for a last line that ends the file); false at the end of
  // the file. A line longer than the reader's bound throws 7, a failed read
  // its failure.
  virtual bool readLine(Text& line) = 0;
};

}  // namespace wendro
