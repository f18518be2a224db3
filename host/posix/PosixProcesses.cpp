// Starting programs, folder windows and ending the process on POSIX.
#include "host/posix/PosixProcesses.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "core/Failure.h"
#include "host/posix/CommandLine.h"
#include "host/posix/DetachedStart.h"
#include "host/posix/Paths.h"
#include "host/posix/ProgramLookup.h"

namespace wendro {
namespace {

// The file manager's opener; it takes one path and no options.
constexpr const char* kFolderOpener = "xdg-open";

// The power requests, carried out by the service manager.
constexpr const char* kServiceManager = "systemctl";
constexpr struct {
  int flags;
  const char* action;
} kPowerActions[] = {{67, "reboot"}, {1, "poweroff"}};

std::string absolutePath(const std::string& native) {
  if (!native.empty() && native.front() == '/') return native;
  std::string folder(256, '\0');
  while (getcwd(folder.data(), folder.size()) == nullptr) {
    if (errno != ERANGE) return native;
    folder.resize(folder.size() * 2);
  }
  folder.resize(folder.find('\0'));
  if (native.empty()) return folder;
  return folder == "/" ? folder + native : folder + "/" + native;
}

}  // namespace

void PosixProcesses::start(const Text& commandLine, StartWindow) {
  // The window kind has no meaning for programs here; the event log keeps it.
  // Nothing goes through a shell: the line is split into the program and its
  // arguments and the program is run directly.
  std::vector<std::string> arguments = splitCommandLine(commandLine);
  if (arguments.empty()) throw Failure{failure::kFileNotFound};
  const std::string program = findProgram(arguments.front());
  startDetached(program, arguments);
}

void PosixProcesses::openFolder(const Text& path) {
  std::string opener;
  try {
    opener = findProgram(kFolderOpener);
  } catch (const Failure&) {
    return;  // without a file manager there is no folder window
  }
  // Absolute, so that the one argument can never be read as an option.
  startDetached(opener, {kFolderOpener, absolutePath(nativePath(path))});
}

void PosixProcesses::exitWindows(int flags) {
  for (const auto& power : kPowerActions) {
    if (power.flags != flags) continue;
    // The result is never looked at: a refused request changes nothing.
    try {
      startDetached(findProgram(kServiceManager), {kServiceManager, power.action});
    } catch (const Failure&) {
    }
    return;
  }
}

void PosixProcesses::exitNow(int status) {
  std::fflush(nullptr);
  _exit(status);
}

}  // namespace wendro
