// Starting programs, folder windows and ending the process on POSIX.
#include "host/posix/PosixProcesses.h"

#include <unistd.h>

#include <cstdio>

namespace wendro {

void PosixProcesses::start(const Text&, StartWindow) { throw Failure{failure::kInternal}; }
void PosixProcesses::openFolder(const Text&) { throw Failure{failure::kInternal}; }
void PosixProcesses::exitWindows(int) {}

void PosixProcesses::exitNow(int status) {
  std::fflush(nullptr);
  _exit(status);
}

}  // namespace wendro
