// Where a wait for a click takes its clicks when no one can click the windows.
#pragma once

#include "host/WindowTypes.h"

namespace wendro {

class ClickSource {
 public:
  virtual ~ClickSource() = default;
  // The window to click while [awaited] is awaited.
  virtual WindowId next(WindowId awaited) = 0;
};

}  // namespace wendro
