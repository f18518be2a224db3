// What the editor asks of the executable builder once it has checked the program.
#pragma once

#include "core/Text.h"

namespace wendro {

class ExecutableBuilder {
 public:
  virtual ~ExecutableBuilder() = default;
  // Builds the stand-alone program of the saved program [currentPath] from [editorText], the
  // text as the editor shows it, and shows the builder's messages. False when nothing was
  // built.
  virtual bool build(const Text& currentPath, const Text& editorText) = 0;
};

}  // namespace wendro
