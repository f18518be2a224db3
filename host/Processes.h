// Other programs, the file manager, power requests and the process's own end.
#pragma once

#include "core/Text.h"

namespace wendro {

enum class StartWindow { Normal, Minimised };

class Processes {
 public:
  virtual ~Processes() = default;
  // Starts [commandLine] without waiting; a program that cannot be found
  // throws 53 before anything runs.
  virtual void start(const Text& commandLine, StartWindow window) = 0;
  // Opens a folder window of the file manager on [path].
  virtual void openFolder(const Text& path) = 0;
  // Asks the platform to shut down (1) or restart (67) the computer; the
  // result is ignored.
  virtual void exitWindows(int flags) = 0;
  // Ends the current process at once, without any clean-up.
  virtual void exitNow(int status) = 0;
  // The process's own command line, as the stand-alone runtime hands it on.
  virtual Text commandLine() = 0;
};

// Processes that hand every call on to target(): a part that changes some calls overrides only
// those.
class ForwardingProcesses : public Processes {
 public:
  void start(const Text& commandLine, StartWindow window) override {
    target().start(commandLine, window);
  }
  void openFolder(const Text& path) override { target().openFolder(path); }
  void exitWindows(int flags) override { target().exitWindows(flags); }
  void exitNow(int status) override { target().exitNow(status); }
  Text commandLine() override { return target().commandLine(); }

 protected:
  // The processes the calls go to, asked for at each call.
  virtual Processes& target() = 0;
};

}  // namespace wendro
