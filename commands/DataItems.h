// Items of a comma-separated data file, as readfile sees them.
#pragma once

#include "host/Text.h"

namespace wendro {

// Reads items one after the other from the start of a file's text:
// - items are separated by commas and by line ends (CR LF, CR or LF);
// - blanks and tabs before an item are skipped, and so are empty lines;
// - an item that begins with a double quote runs to the next double quote,
//   without the quotes, so it may hold commas; text after the closing quote
//   up to the next separator is ignored;
// - any other item runs to the next comma or line end, without the blanks
//   that end it; two commas in a row give an empty item.
class DataItems {
 public:
  explicit DataItems(TextView text) : m_text(text) {}

  // The next item; false when the file holds no more.
  bool next(Text& item);

 private:
  bool atLineEnd() const;
  void skipLineEnd();

  TextView m_text;
  size_t m_position = 0;
  bool m_afterComma = false;  // the last separator read was a comma
};

}  // namespace wendro
