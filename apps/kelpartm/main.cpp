// kelpartm: the stand-alone runtime, which runs the built program that bears its name.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "host/desktop/DesktopHost.h"
#include "host/posix/CommandLine.h"
#include "standalone/Runtime.h"

int main(int argc, char** argv) {
  using namespace wendro;
  HostOptions options = HostOptions::fromEnvironment();
  // Everything after the runtime's name is the program's %m, taken before Qt could remove
  // options of its own from it.
  options.commandLine = joinCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // Terminal boxes printed to a closed output must not end the program, nor a file that
  // reaches the user's bound on file sizes: the write fails and is told.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  std::string problem;
  const auto desktop = DesktopHost::create(options, argv[0], problem);
  if (!desktop) {
    std::fprintf(stderr, "%s: %s\n", argv[0], problem.c_str());
    return 2;
  }
  // The end of the program ends the process at once.
  desktop->finish(RunBuiltProgram(desktop->host()));
}
