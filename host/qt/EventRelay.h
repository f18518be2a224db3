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
  // An output window has no close box of its own: closed by the window manager (its close
  // button, Alt+F4), it asks the run to stop as Esc on the stage does, so that no wait for
  // it goes on with nothing left to click.
  void windowClosed() const { escapePressed(); }

 private:
  HostEvents* m_sink = nullptr;
};

}  // namespace wendro
