// Items of a comma-separated data file, as readfile sees them.
#pragma once

#include "core/Text.h"
#include "host/TextReader.h"

namespace wendro {

// Reads items one after the other from the start of a file, taking its
// lines only as the items need them:
// - items are separated by commas and by line ends (CR LF, CR or LF);
// - blanks and tabs before an item are skipped, and so are empty lines;
// - an item that begins with a double quote runs to the next double quote,
//   without the quotes, so it may hold commas and line ends; text after the
//   closing quote up to the next separator is ignored;
// - any other item runs to the next comma or line end, without the blanks
//   that end it; two commas in a row give an empty item.
class DataItems {
 public:
  // Items of [file]; an item longer than [maximumItem] characters throws 7.
  DataItems(TextReader& file, size_t maximumItem) : m_file(file), m_maximumItem(maximumItem) {}

  // The next item; false when the file holds no more.
  bool next(Text& item);

 private:
  // True when the character at [position] exists, taking lines as needed.
  bool has(size_t position);
  bool atLineEnd(size_t position);
  void skipLineEnd();
  // Drops what has been read once it is the larger part of what is kept.
  void dropRead();

  TextReader& m_file;
  size_t m_maximumItem;
  Text m_text;                // lines taken and not yet wholly read
  size_t m_position = 0;      // the next character of m_text to read
  bool m_ended = false;       // the file has no more lines
  bool m_afterComma = false;  // the last separator read was a comma
};

}  // namespace wendro
