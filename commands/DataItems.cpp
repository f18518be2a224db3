// Items of a comma-separated data file.
#include "commands/DataItems.h"

#include "core/Failure.h"

namespace wendro {

bool DataItems::has(size_t position) {
  Text line;
  while (position >= m_text.size() && !m_ended) {
    if (!m_file.readLine(line)) {
      m_ended = true;
      break;
    }
    m_text += line;
    // Only a quoted item runs on over line ends; the lines it takes are kept
    // until it ends, and no longer than the bound.
    if (m_text.size() - m_position > m_maximumItem + 2) throw Failure{failure::kOutOfMemory};
  }
  return position < m_text.size();
}

bool DataItems::atLineEnd(size_t position) {
  return has(position) && (m_text[position] == u'\r' || m_text[position] == u'\n');
}

void DataItems::skipLineEnd() {
  // A line taken holds its CR LF whole.
  if (m_text[m_position] == u'\r' && m_position + 1 < m_text.size() &&
      m_text[m_position + 1] == u'\n') {
    ++m_position;
  }
  ++m_position;
}

void DataItems::dropRead() {
  if (m_position * 2 >= m_text.size()) {
    m_text.erase(0, m_position);
    m_position = 0;
  }
}

bool DataItems::next(Text& item) {
  dropRead();
  for (;;) {
    while (has(m_position) && (m_text[m_position] == u' ' || m_text[m_position] == u'\t')) {
      ++m_position;
    }
    if (!has(m_position)) return false;
    if (!atLineEnd(m_position)) break;
    if (m_afterComma) {
      // A comma that ends a line leaves an empty item before the line end.
      m_afterComma = false;
      skipLineEnd();
      item.clear();
      return true;
    }
    skipLineEnd();
    dropRead();
  }
  const bool quoted = m_text[m_position] == u'"';
  if (quoted) {
    size_t close = m_position + 1;
    for (;;) {
      close = m_text.find(u'"', close);
      if (close != Text::npos) break;
      close = m_text.size();
      if (!has(close)) break;
    }
    item.assign(m_text, m_position + 1, close - m_position - 1);
    m_position = has(close) ? close + 1 : close;
  }
  const size_t start = m_position;
  while (has(m_position) && m_text[m_position] != u',' && !atLineEnd(m_position)) ++m_position;
  if (!quoted) {
    size_t end = m_position;
    while (end > start && (m_text[end - 1] == u' ' || m_text[end - 1] == u'\t')) --end;
    item.assign(m_text, start, end - start);
  }
  m_afterComma = has(m_position) && m_text[m_position] == u',';
  if (m_afterComma) {
    ++m_position;
  } else if (has(m_position)) {
    skipLineEnd();
  }
  return true;
}

}  // namespace wendro
