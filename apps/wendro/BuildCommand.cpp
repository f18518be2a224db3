// wendro build: MakeExecutable from the terminal, with the builder's messages on it.
#include "apps/wendro/BuildCommand.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "apps/wendro/Bundle.h"
#include "apps/wendro/DiagnosticLine.h"
#include "apps/wendro/RuntimePackages.h"
#include "host/desktop/HostOptions.h"
#include "host/log/EventLog.h"
#include "host/posix/Paths.h"
#include "host/posix/PosixFileSystem.h"
#include "host/posix/ProgramFileReader.h"
#include "host/terminal/TerminalDialogs.h"
#include "standalone/MakeExecutable.h"

namespace wendro {
namespace {

constexpr const char* kBuildUsage =
    "usage: wendro build [--out DIR] [--bundle] [--verbose] PROGRAM.prg\n";

int usage(const std::string& problem) {
  std::fprintf(stderr, "wendro: %s\n", problem.c_str());
  std::fputs(kBuildUsage, stderr);
  return 2;
}

// --bundle: the libraries and files of the parts, copied into the built folder [built] from
// this machine. False, with the reason on standard error, when the folder lacks them.
bool bundle(const std::string& built, bool verbose) {
  const std::string own = executablePath();
  BundleReport report;
  std::string problem;
  if (!bundleFolder(own.substr(0, own.rfind('/')), built, report, problem)) {
    std::fprintf(stderr, "wendro: cannot bundle the libraries into %s: %s\n", built.c_str(),
                 problem.c_str());
    return false;
  }
  for (const std::string& warning : report.warnings) {
    std::fprintf(stderr, "wendro: warning: %s\n", warning.c_str());
  }
  if (verbose) {
    for (const std::string& file : report.copied) std::printf("bundled %s\n", file.c_str());
  }
  return true;
}

}  // namespace

int buildCommand(int argc, char** argv) {
  std::string out;
  std::string program;
  bool bundled = false;
  bool verbose = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out") {
      if (i + 1 >= argc) return usage("--out needs a value");
      out = argv[++i];
    } else if (arg == "--bundle") {
      bundled = true;
    } else if (arg == "--verbose") {
      verbose = true;
    } else if (arg.rfind("--", 0) == 0) {
      return usage("unknown option " + arg);
    } else if (program.empty()) {
      program = arg;
    } else {
      return usage("only one program file can be built");
    }
  }
  if (program.empty()) return usage("no program file given");
  std::string unreadable;
  const auto text = readProgramFile(program, unreadable);
  if (!text) {
    std::fprintf(stderr, "wendro: cannot read %s: %s\n", program.c_str(), unreadable.c_str());
    return 2;
  }
  if (refuseUnstorable(program, *text)) return 1;
  const HostOptions options = HostOptions::fromEnvironment();
  EventLog log(options.eventLog);
  if (!options.eventLog.empty() && !log.open()) {
    std::fprintf(stderr, "wendro: cannot write the event log %s: %s\n", options.eventLog.c_str(),
                 std::strerror(errno));
    return 2;
  }
  // The folder to build in is made when missing; one that cannot be made is reported by the
  // build, with the reason.
  std::error_code ignored;
  std::filesystem::path folder =
      out.empty() ? std::filesystem::current_path(ignored) : std::filesystem::path(out);
  std::filesystem::create_directories(folder, ignored);
  folder = std::filesystem::absolute(folder, ignored);
  // Messages printed to a closed output must not end the build.
  std::signal(SIGPIPE, SIG_IGN);
  TerminalDialogs terminal;
  LoggingDialogs dialogs(terminal, log);
  PosixFileSystem files;
  const Text buildFolder = fromUtf8(folder.lexically_normal().string());
  if (!MakeExecutable(fromUtf8(program), *text, buildFolder, files, dialogs)) return 1;
  const std::string built =
      (folder.lexically_normal() / toUtf8(builtName(fromUtf8(program)))).string();
  if (bundled && !bundle(built, verbose)) return 1;
  if (verbose) {
    std::printf("Debian packages a machine needs to run a built program: %s%s\n", kRuntimePackages,
                bundled ? " (this folder brings them, but xdg-utils, with it)" : "");
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace wendro
