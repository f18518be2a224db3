// wendro check: the program check over a program store kept in memory, its findings printed.
#include "apps/wendro/CheckCommand.h"

#include <cstdio>
#include <string>

#include "analysis/ProgramCheck.h"
#include "apps/wendro/DiagnosticLine.h"
#include "host/posix/MemoryStore.h"
#include "host/posix/ProgramFileReader.h"

namespace wendro {
namespace {

constexpr const char* kCheckUsage = "usage: wendro check PROGRAM.prg\n";

// What is wrong with the arguments, if anything.
std::string argumentProblem(int argc, char** argv) {
  if (argc < 3) return "no program file given";
  if (argc > 3) return "only one program file can be checked";
  if (std::string(argv[2]).rfind("--", 0) == 0) return std::string("unknown option ") + argv[2];
  return std::string();
}

}  // namespace

int checkCommand(int argc, char** argv) {
  if (const std::string problem = argumentProblem(argc, argv); !problem.empty()) {
    std::fprintf(stderr, "wendro: %s\n%s", problem.c_str(), kCheckUsage);
    return 2;
  }
  const std::string program = argv[2];
  std::string unreadable;
  const auto text = readProgramFile(program, unreadable);
  if (!text) {
    std::fprintf(stderr, "wendro: cannot read %s: %s\n", program.c_str(), unreadable.c_str());
    return 2;
  }
  // Runs and builds keep the program store that they share: a check writes none.
  MemoryStore store;
  const std::vector<Finding> findings = checkProgram(*text, store);
  for (const Finding& finding : findings) {
    const std::string line = diagnosticLine(program, finding.line, "warning", finding.text);
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  return findings.empty() ? 0 : 1;
}

}  // namespace wendro
