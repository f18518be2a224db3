// Splitting a command line into program and arguments by the Windows rules, and joining
// arguments into one.
#include "host/posix/CommandLine.h"

namespace wendro {
namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Reads the program part starting at [at]: quotes toggle, backslashes stay.
Text readProgram(TextView line, size_t& at) {
  Text part;
  bool quoted = false;
  for (; at < line.size(); ++at) {
    const char16_t c = line[at];
    if (c == u'"') {
      quoted = !quoted;
    } else if (!quoted && isBlank(c)) {
      break;
    } else {
      part.push_back(c);
    }
  }
  return part;
}

// Reads one argument starting at [at], with the backslash and quote rules.
Text readArgument(TextView line, size_t& at) {
  Text part;
  bool quoted = false;
  while (at < line.size()) {
    size_t backslashes = 0;
    while (at < line.size() && line[at] == u'\\') {
      ++backslashes;
      ++at;
    }
    if (at < line.size() && line[at] == u'"') {
      part.append(backslashes / 2, u'\\');
      if (backslashes % 2 == 1) {
        part.push_back(u'"');
        ++at;
      } else if (quoted && at + 1 < line.size() && line[at + 1] == u'"') {
        part.push_back(u'"');
        at += 2;
      } else {
        quoted = !quoted;
        ++at;
      }
      continue;
    }
    part.append(backslashes, u'\\');
    if (at >= line.size() || (!quoted && isBlank(line[at]))) break;
    part.push_back(line[at]);
    ++at;
  }
  return part;
}

void skipBlanks(TextView line, size_t& at) {
  while (at < line.size() && isBlank(line[at])) ++at;
}

}  // namespace

std::vector<std::string> splitCommandLine(TextView commandLine) {
  std::vector<std::string> parts;
  size_t at = 0;
  skipBlanks(commandLine, at);
  if (at >= commandLine.size()) return parts;
  parts.push_back(toUtf8(readProgram(commandLine, at)));
  for (;;) {
    skipBlanks(commandLine, at);
    if (at >= commandLine.size()) break;
    parts.push_back(toUtf8(readArgument(commandLine, at)));
  }
  return parts;
}

Text joinCommandLine(const std::vector<std::string>& arguments) {
  Text line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) line.push_back(u' ');
    const Text part = fromUtf8(arguments[i]);
    if (!part.empty() && part.find_first_of(u" \t\"") == Text::npos) {
      line += part;
      continue;
    }
    // Backslashes are doubled only where a quote follows them, the closing one included.
    line.push_back(u'"');
    size_t backslashes = 0;
    for (const char16_t c : part) {
      if (c == u'\\') {
        ++backslashes;
        continue;
      }
      line.append(c == u'"' ? 2 * backslashes + 1 : backslashes, u'\\');
      line.push_back(c);
      backslashes = 0;
    }
    line.append(2 * backslashes, u'\\');
    line.push_back(u'"');
  }
  return line;
}

}  // namespace wendro
