// wendro: runs a program file from the terminal with the editor's engine.
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "engine/Engine.h"
#include "host/Cp932.h"
#include "host/log/EventLog.h"
#include "host/posix/PosixClock.h"
#include "host/posix/PosixFileSystem.h"
#include "host/posix/PosixProcesses.h"
#include "host/qt/OffscreenScreen.h"
#include "host/qt/PaintBeforeWaiting.h"
#include "host/qt/QtDialogs.h"
#include "host/qt/QtWindows.h"
#include "host/sdl/SdlSound.h"
#include "host/terminal/TerminalClicks.h"
#include "host/terminal/TerminalDialogs.h"

namespace {

using namespace wendro;

constexpr const char* kUsage =
    "usage: wendro run [--headless] [--events FILE] [--stage-png FILE] [--error-mode 0|1|2]\n"
    "                  [--end-message] [--cmdline TEXT] PROGRAM.prg\n";

struct Options {
  bool headless = false;
  std::string events;
  std::string stagePng;
  int errorMode = 2;
  bool endMessage = false;
  std::string commandLine;
  std::string program;
};

int usage(const char* problem) {
  if (problem) std::fprintf(stderr, "wendro: %s\n", problem);
  std::fputs(kUsage, stderr);
  return 2;
}

// Parses the arguments after "run"; false with a message for unusable ones.
bool parseOptions(int argc, char** argv, Options& options, std::string& problem) {
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        problem = arg + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--end-message") {
      options.endMessage = true;
    } else if (arg == "--events") {
      if (!value(options.events)) return false;
    } else if (arg == "--stage-png") {
      if (!value(options.stagePng)) return false;
    } else if (arg == "--cmdline") {
      if (!value(options.commandLine)) return false;
    } else if (arg == "--error-mode") {
      std::string mode;
      if (!value(mode)) return false;
      if (mode != "0" && mode != "1" && mode != "2") {
        problem = "--error-mode takes 0, 1 or 2";
        return false;
      }
      options.errorMode = mode[0] - '0';
    } else if (arg.rfind("--", 0) == 0) {
      problem = "unknown option " + arg;
      return false;
    } else if (options.program.empty()) {
      options.program = arg;
    } else {
      problem = "only one program file can be run";
      return false;
    }
  }
  if (options.program.empty()) {
    problem = "no program file given";
    return false;
  }
  return true;
}

// Reads a program file of the system's code page as the editor holds it:
// lines separated by CR LF, whichever line ends the file uses.
bool readProgram(const std::string& path, Text& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::string bytes;
  char buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return false;
  const Text decoded = decodeCp932(bytes);
  text.clear();
  text.reserve(decoded.size());
  for (size_t i = 0; i < decoded.size(); ++i) {
    const char16_t c = decoded[i];
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < decoded.size() && decoded[i + 1] == u'\n') ++i;
      text += u"\r\n";
    } else {
      text.push_back(c);
    }
  }
  return true;
}

bool hasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// The runner's driver: options from the command line, a hook at the end of
// the run for the stage picture.
class RunnerFrontend : public PlainFrontend {
 public:
  std::function<void()> onRunEnding;
  void runEnding() override {
    if (onRunEnding) onRunEnding();
  }
};

int run(const Options& options, int argc, char** argv) {
  Text program;
  if (!readProgram(options.program, program)) {
    std::fprintf(stderr, "wendro: cannot read %s: %s\n", options.program.c_str(),
                 std::strerror(errno));
    return 2;
  }
  std::optional<OffscreenScreen> offscreen;
  if (options.headless) {
    offscreen.emplace();
  } else if (!hasDisplay()) {
    std::fprintf(stderr,
                 "wendro: no display to open windows on (DISPLAY is not set); "
                 "use --headless to run without windows\n");
    return 2;
  }
  QApplication application(argc, argv);

  std::string eventsPath = options.events;
  if (eventsPath.empty()) {
    if (const char* set = std::getenv("WENDRO_EVENTS")) eventsPath = set;
  }
  EventLog log(eventsPath);
  if (!eventsPath.empty() && !log.open()) {
    std::fprintf(stderr, "wendro: cannot write the event log %s: %s\n", eventsPath.c_str(),
                 std::strerror(errno));
    return 2;
  }

  QtWindows windows;
  // No one can click a window drawn off-screen: waits take their clicks
  // from the terminal.
  TerminalClicks terminalClicks;
  if (options.headless) windows.setTerminalClicks(&terminalClicks);
  TerminalDialogs terminalDialogs;
  QtDialogs windowDialogs;
  const char* dialogsSetting = std::getenv("WENDRO_DIALOGS");
  const bool terminal =
      options.headless || (dialogsSetting && std::strcmp(dialogsSetting, "terminal") == 0);
  LoggingDialogs dialogs(terminal ? static_cast<Dialogs&>(terminalDialogs) : windowDialogs, log);
  SdlSound deviceSound;
  LoggingSound sound(deviceSound, log);
  PosixFileSystem files;
  PosixProcesses deviceProcesses;
  LoggingProcesses processes(deviceProcesses, log, !options.headless);
  PosixClock deviceClock;
  // What was drawn reaches the screen before the run waits.
  PaintingDialogs paintingDialogs(dialogs, windows);
  PaintingSound paintingSound(sound, windows);
  PaintingClock clock(deviceClock, windows);
  Host host{windows, paintingDialogs, paintingSound, files, processes, clock};

  RunnerFrontend frontend;
  frontend.setEndMessage(options.endMessage);
  if (!options.stagePng.empty()) {
    frontend.onRunEnding = [&] {
      if (windows.stageWindow() && !windows.saveStagePng(options.stagePng)) {
        std::fprintf(stderr, "wendro: cannot write the stage picture %s\n",
                     options.stagePng.c_str());
      }
    };
  }
  Engine engine(host, frontend);
  installAllCommands(engine);
  engine.state().ErrorMode = static_cast<std::int16_t>(options.errorMode);
  engine.state().CommandLineText = fromUtf8(options.commandLine);

  engine.StartRun(program);
  if (std::getenv("WENDRO_STATS")) {
    const double seconds = engine.linesSeconds();
    const auto statements = static_cast<double>(engine.statementsExecuted());
    std::fprintf(stderr, "statements %.0f seconds %.6f statements/s %.0f preprocess %.6f\n",
                 statements, seconds, seconds > 0 ? statements / seconds : 0.0,
                 engine.preprocessSeconds());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "run") != 0)
    return usage(argc < 2 ? nullptr : "unknown command");
  Options options;
  std::string problem;
  if (!parseOptions(argc, argv, options, problem)) return usage(problem.c_str());
  // Terminal boxes printed to a closed output must not end the run.
  std::signal(SIGPIPE, SIG_IGN);
  return run(options, argc, argv);
}
