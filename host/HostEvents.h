// What the user does to the output windows, as the windows report it to the engine.
#pragma once

#include "host/WindowTypes.h"

namespace wendro {

// Receives what the user does to the output windows. The engine implements
// it; the window implementation calls it during yields and modal boxes.
class HostEvents {
 public:
  virtual ~HostEvents() = default;
  // A click or double click on [window] (stage, picture area, text label).
  virtual void windowClicked(WindowId window) = 0;
  // Esc pressed while the stage has the keyboard.
  virtual void stageEscapePressed() = 0;
};

}  // namespace wendro
