// The notice of a part that cannot be loaded.
#include "host/desktop/PartNotices.h"

#include <cstdio>

namespace wendro {
namespace {

struct PartWords {
  const char* name;     // as the event log names it
  const char* shown;    // as the notice names it
  const char* outcome;  // what the program does without it
};

constexpr PartWords kParts[] = {
    {"windows", "the windowed part", "the program cannot show its windows and ends"},
    {"sound", "the sound part", "the program goes on without sound"},
};

std::string baseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void PartNotices::cannotLoad(PlatformPart part, const std::string& problem) {
  const PartWords& words = kParts[static_cast<int>(part)];
  std::fprintf(stderr, "%s: cannot load %s (%s); %s\n", baseName(m_programName).c_str(),
               words.shown, problem.c_str(), words.outcome);
  std::fflush(stderr);
  if (m_log) m_log->write({{"event", "part"}, {"part", words.name}, {"problem", problem}});
}

}  // namespace wendro
