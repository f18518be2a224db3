// A view of a line that the engine keeps elsewhere, for the run state's lines that are not
// copied for every statement.
#pragma once

#include "core/Text.h"

namespace wendro {

// Views a text that outlives it. A temporary text would leave it dangling, so it cannot be
// assigned one.
class LineView {
 public:
  LineView() = default;

  LineView& operator=(TextView text) {
    m_text = text;
    return *this;
  }
  LineView& operator=(const Text& text) {
    m_text = text;
    return *this;
  }
  LineView& operator=(const char16_t* text) {
    m_text = text;
    return *this;
  }
  LineView& operator=(Text&&) = delete;

  operator TextView() const { return m_text; }
  bool empty() const { return m_text.empty(); }
  size_t size() const { return m_text.size(); }

 private:
  TextView m_text;
};

}  // namespace wendro
