// wendro: runs a program file from the terminal with the editor's engine.
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "apps/wendro/BuildCommand.h"
#include "apps/wendro/CheckCommand.h"
#include "apps/wendro/DiagnosticLine.h"
#include "apps/wendro/HelpCommand.h"
#include "commands/Commands.h"
#include "engine/Engine.h"
#include "host/desktop/DesktopHost.h"
#include "host/posix/ProgramFileReader.h"

namespace {

using namespace wendro;

// Dispatches the command line: build, check and help go to functions of their own, while run is
// parsed into Options and carried out here. A run reads the program, refuses characters that
// cannot be stored, creates the desktop host, and then sets up an engine over that host and a
// RunnerFrontend. While the program runs, the frontend names failures, notes when phases begin and
// saves the stage picture; the noted times then serve the optional statistics. The outcome of the
// run decides the status handed to the host at the end.
constexpr const char* kUsage =
    "usage: wendro run [--headless] [--events FILE] [--stage-png FILE] [--error-mode 0|1|2]\n"
    "                  [--end-message] [--cmdline TEXT] PROGRAM.prg\n"
    "       wendro build [--out DIR] [--bundle] [--verbose] PROGRAM.prg\n"
    "       wendro check PROGRAM.prg\n"
    "       wendro help [STATEMENT]\n"
    "       wendro --help | --version\n";

// Printed after kUsage for --help only. It restates the defaults in Options, the checks of
// parseOptions and the exit statuses, so a change to those needs one here too.
constexpr const char* kHelp =
    "run: runs a program of the Wendro language with the editor's engine; every failure it\n"
    "shows is also named on standard error as PROGRAM.prg:LINE: TEXT.\n"
    "build: makes the stand-alone program DIR/NAME/NAME.exe with NAME.rdf (DIR is the current\n"
    "folder unless --out names another), as the editor's MakeEXE entry does, with the windowed\n"
    "and sound parts beside it; --bundle adds the libraries, plug-ins, font and soundfont\n"
    "that the parts need, so that the folder runs where their packages are not installed;\n"
    "--verbose lists what was bundled and the packages a machine needs to run the program.\n"
    "check: preprocesses a program as a run does, without running it or writing the program\n"
    "store, and prints PROGRAM.prg:LINE: warning: TEXT for every line that runs as another\n"
    "keyword than it starts with, or built as another statement than in the editor, that\n"
    "matches no statement, a go/ without /back or with more than 50 lines, an if/ without\n"
    "/endif, a block or loop marker without its opening, each preprocessor message, and each\n"
    "line with a character that CP932 cannot hold.\n"
    "help: lists the statements of the language, or shows the reference of one statement or\n"
    "page (such as drwline, if/, = or expansion), in UTF-8.\n"
    "\n"
    "  --headless         draw off-screen on a 1024 x 768 screen; ask dialogs on the terminal\n"
    "  --events FILE      append one JSON line to FILE for every box, sound, start and power\n"
    "                     request\n"
    "  --stage-png FILE   write the stage as a PNG file when the run ends\n"
    "  --error-mode MODE  0 show failures and go on, 1 ignore them, 2 show and stop (default)\n"
    "  --end-message      show the end-of-run message\n"
    "  --cmdline TEXT     the text of %m\n"
    "\n"
    "A program file is read as UTF-8 when it starts with the UTF-8 byte-order mark, or when it\n"
    "is valid UTF-8 throughout and holds a character beyond ASCII; otherwise as CP932. Runs and\n"
    "built programs hold CP932 only: run and build refuse a program with a character that\n"
    "CP932 cannot hold, naming each such line on standard error as PROGRAM.prg:LINE: TEXT.\n"
    "\n"
    "Environment: WENDRO_HEADLESS=1, WENDRO_DIALOGS=terminal and WENDRO_EVENTS=FILE do the\n"
    "same for every program; WENDRO_EVENTS_WINDOWS=1 adds the window requests to the event\n"
    "log; WENDRO_WINDIR is the folder of the program store trnce.dat.\n"
    "\n"
    "Exit status of run: 0 the run ended (its end, /end, Esc); 1 a failure stopped it, a\n"
    "preprocessor message or a character CP932 cannot hold refused it, the program store\n"
    "could not be used, or the windowed part that it needed could not be loaded; of build: 0\n"
    "built, 1 not built; of check: 0 nothing found, 1 findings; of all three: 2 unusable\n"
    "arguments, a program file that cannot be read, or an event log or stage picture that\n"
    "cannot be written (the run goes on); of help: 0 shown, 2 a name it does not know.\n";

struct Options {
  // The environment gives the starting values and the options are laid over them; --headless can
  // switch its setting on, but no option switches it off.
  HostOptions host = HostOptions::fromEnvironment();
  int errorMode = 2;
  bool endMessage = false;
  std::string commandLine;
  std::string program;
};

// Gives the status for unusable arguments, so that main can return the result directly; with a
// null problem the usage stands alone.
int usage(const char* problem) {
  if (problem) std::fprintf(stderr, "wendro: %s\n", problem);
  std::fputs(kUsage, stderr);
  return 2;
}

// Parses the arguments after "run"; false with a message for unusable ones.
bool parseOptions(int argc, char** argv, Options& options, std::string& problem) {
  // Starts at 2, past the program's name and the word run.
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument as the option's value and moves i over it, so that the loop does not
    // read it again as an option or a program. The value is not examined: after --cmdline, the
    // word --headless is plain text.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        problem = arg + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    if (arg == "--headless") {
      options.host.headless = true;
    } else if (arg == "--end-message") {
      options.endMessage = true;
    } else if (arg == "--events") {
      if (!value(options.host.eventLog)) return false;
    } else if (arg == "--stage-png") {
      if (!value(options.host.stagePicture)) return false;
    } else if (arg == "--cmdline") {
      if (!value(options.commandLine)) return false;
    } else if (arg == "--error-mode") {
      std::string mode;
      if (!value(mode)) return false;
      if (mode != "0" && mode != "1" && mode != "2") {
        problem = "--error-mode takes 0, 1 or 2";
        return false;
      }
      // The check above leaves only the one-character texts 0, 1 and 2, so the first character is
      // the whole number: '2' - '0' is 2.
      options.errorMode = mode[0] - '0';
    } else if (arg.rfind("--", 0) == 0) {
      problem = "unknown option " + arg;
      return false;
    } else if (options.program.empty()) {
      // Only a leading double dash marks an option, so -x arrives here as a file name.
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
  // The picture is written as the run ends: a name it can never be written to is refused
  // before the run.
  struct stat picture;
  // A name for which stat fails is let through, since the picture need not exist yet. stat follows
  // symbolic links, so a link to a folder is refused as a folder.
  if (!options.host.stagePicture.empty() &&
      stat(options.host.stagePicture.c_str(), &picture) == 0 && !S_ISREG(picture.st_mode)) {
    problem = "cannot write the stage picture " + options.host.stagePicture +
              (S_ISDIR(picture.st_mode) ? ": it is a folder" : ": it is not a regular file");
    return false;
  }
  return true;
}

// The runner's driver: the stage picture as the run ends, the failures shown named on standard
// error with their file lines, and the time each phase of the run takes, for the benchmarks.
class RunnerFrontend : public PlainFrontend {
 public:
  RunnerFrontend(DesktopHost& desktop, const std::string& program)
      : m_desktop(desktop), m_program(program) {}

  // PROGRAM.prg:LINE: TEXT, the box's lines joined by blanks.
  void failureShown(const FailureNote& note) override {
    // A failure has no kind, hence the null; a source line of 0 leaves the number out.
    const std::string line = diagnosticLine(m_program, note.sourceLine, nullptr, note.message);
    std::fwrite(line.data(), 1, line.size(), stderr);
  }

  void phaseChanged(RunPhase phase) override {
    // A phase entered again overwrites its earlier time. The steady clock is used because setting
    // the system time does not move it.
    m_entered[static_cast<int>(phase)] = std::chrono::steady_clock::now();
  }
  // A picture that cannot be written is told, and makes the status 2.
  void runEnding() override { m_desktop.saveStagePicture(); }

  // Measures from the start of one phase to the start of another, so the time spent in Running is
  // asked for as Running to Ending.
  double seconds(RunPhase from, RunPhase to) const {
    return std::chrono::duration<double>(m_entered[static_cast<int>(to)] -
                                         m_entered[static_cast<int>(from)])
        .count();
  }

 private:
  // Held by reference, so the host must outlive the frontend.
  DesktopHost& m_desktop;
  std::string m_program;
  // Indexed by the numeric value of RunPhase, so kRunPhaseCount must be greater than the largest
  // one. A phase not yet entered holds the clock's epoch.
  std::chrono::steady_clock::time_point m_entered[kRunPhaseCount];
};

int run(const Options& options, const char* programName) {
  std::string unreadable;
  const auto program = readProgramFile(options.program, unreadable);
  if (!program) {
    std::fprintf(stderr, "wendro: cannot read %s: %s\n", options.program.c_str(),
                 unreadable.c_str());
    return 2;
  }
  // Comes before the desktop host is created, so that a refused program does not start one.
  if (refuseUnstorable(options.program, *program)) return 1;
  std::string problem;
  const auto desktop = DesktopHost::create(options.host, programName, problem);
  if (!desktop) {
    std::fprintf(stderr, "wendro: %s\n", problem.c_str());
    return 2;
  }
  // The order of these declarations matters: the frontend refers to the desktop and the engine is
  // given both, and locals are destroyed in reverse order.
  RunnerFrontend frontend(*desktop, options.program);
  Engine engine = makeEngine(desktop->host(), frontend);
  engine.setRunOptions({.endMessage = options.endMessage});
  engine.state().ErrorMode = static_cast<std::int16_t>(options.errorMode);
  engine.state().CommandLineText = fromUtf8(options.commandLine);

  engine.StartRun(*program);
  // The variable's presence is enough; even an empty value or 0 turns the statistics on.
  if (std::getenv("WENDRO_STATS")) {
    const double seconds = frontend.seconds(RunPhase::Running, RunPhase::Ending);
    const auto statements = static_cast<double>(engine.statementsExecuted());
    // A run with no measurable time shows a rate of 0 instead of dividing by zero; 3000 statements
    // in 0.5 seconds show 6000.
    std::fprintf(stderr, "statements %.0f seconds %.6f statements/s %.0f preprocess %.6f\n",
                 statements, seconds, seconds > 0 ? statements / seconds : 0.0,
                 frontend.seconds(RunPhase::Preprocessing, RunPhase::Running));
  }
  // No return follows, so this call must not come back. Outcomes other than Ended give 1.
  desktop->finish(engine.lastOutcome() == RunOutcome::Ended ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
  // Taken only as the sole argument: with another word after it, --help falls through to the
  // unknown command message and status 2.
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kUsage, stdout);
    std::fputs("\n", stdout);
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("wendro %s\n", WENDRO_VERSION);
    return 0;
  }
  // The commands get the arguments unshifted, so their own first argument is argv[2].
  if (argc >= 2 && std::strcmp(argv[1], "build") == 0) return buildCommand(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "check") == 0) return checkCommand(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "help") == 0) return helpCommand(argc, argv);
  // The count is tested first, so that argv[1] is not compared when there is none; a bare wendro
  // prints the usage without a problem line.
  if (argc < 2 || std::strcmp(argv[1], "run") != 0) {
    return usage(argc < 2 ? nullptr : "unknown command");
  }
  Options options;
  std::string problem;
  if (!parseOptions(argc, argv, options, problem)) return usage(problem.c_str());
  // Terminal boxes printed to a closed output must not end the run, nor a file that reaches
  // the user's bound on file sizes: the write fails and is told.
  std::signal(SIGPIPE, SIG_IGN);
  // Ignored signals turn into failed writes, EPIPE for the closed output and EFBIG for the size
  // bound; this has to be in place before the run starts writing.
  std::signal(SIGXFSZ, SIG_IGN);
  return run(options, argv[0]);
}
