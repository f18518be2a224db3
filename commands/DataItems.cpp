// Items of a comma-separated data file.
#include "commands/DataItems.h"

namespace wendro {

bool DataItems::atLineEnd() const {
  return m_position < m_text.size() && (m_text[m_position] == u'\r' || m_text[m_position] == u'\n');
}

void DataItems::skipLineEnd() {
  if (m_text[m_position] == u'\r' && m_position + 1 < m_text.size() &&
      m_text[m_position + 1] == u'\n') {
    ++m_position;
  }
  ++m_position;
}

bool DataItems::next(Text& item) {
  const size_t n = m_text.size();
  for (;;) {
    while (m_position < n && (m_text[m_position] == u' ' || m_text[m_position] == u'\t')) {
      ++m_position;
    }
    if (m_position >= n) return false;
    if (!atLineEnd()) break;
    if (m_afterComma) {
      // A comma that ends a line leaves an empty item before the line end.
      m_afterComma = false;
      skipLineEnd();
      item.clear();
      return true;
    }
    skipLineEnd();
  }
  const bool quoted = m_text[m_position] == u'"';
  if (quoted) {
    const size_t close = m_text.find(u'"', m_position + 1);
    const size_t end = close == TextView::npos ? n : close;
    item.assign(m_text.substr(m_position + 1, end - m_position - 1));
    m_position = end == n ? n : end + 1;
  }
  const size_t start = m_position;
  while (m_position < n && m_text[m_position] != u',' && !atLineEnd()) ++m_position;
  if (!quoted) {
    size_t end = m_position;
    while (end > start && (m_text[end - 1] == u' ' || m_text[end - 1] == u'\t')) --end;
    item.assign(m_text.substr(start, end - start));
  }
  m_afterComma = m_position < n && m_text[m_position] == u',';
  if (m_afterComma) {
    ++m_position;
  } else if (m_position < n) {
    skipLineEnd();
  }
  return true;
}

}  // namespace wendro
