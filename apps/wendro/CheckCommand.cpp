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

int usage(const std::string& problem) {
  std::fprintf(stderr, "wendro: %s\n", problem.c_str());
  std::fputs(kCheckUsage, stderr);
  return 2;
}

}  // namespace

int checkCommand(int argc, char** argv) {
  if (argc < 3) return usage("no program file given");
  if (argc > 3) return usage("only one program file can be checked");
  const std::string program = argv[2];
  if (program.rfind("--", 0) == 0) return usage("unknown option " + program);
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
