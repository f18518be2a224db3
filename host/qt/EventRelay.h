// Hands what the user does to the output windows on to the engine.
#pragma once

#include "host/HostEvents.h"

namespace wendro {

// Shared by the windows, which outlive no run but may be recreated while the
// sink stays the same.
class EventRelay {
 public:
  void setSink(HostEvents* sink) { m_sink = sink; }
  void clicked(WindowId window) const {
    if (m_sink) m_sink->windowClicked(window);
  }
  void escapePressed() const {
    if (m_sink) m_sink->stageEscapePressed();
  }

 private:
  HostEvents* m_sink = nullptr;
};

}  // namespace wendro
