// wendro help: the contents of the language reference, or one of its entries, on the terminal.
#include "apps/wendro/HelpCommand.h"

#include <cstdio>
#include <string>

#include "reference/Reference.h"
#include "reference/Rendering.h"

namespace wendro {
namespace {

constexpr const char* kHelpUsage = "usage: wendro help [STATEMENT]\n";

// Written as UTF-8 whatever the terminal's locale says.
void print(const Text& text) {
  const std::string bytes = toUtf8(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

}  // namespace

int helpCommand(int argc, char** argv) {
  if (argc > 3) {
    std::fputs("wendro: help takes one statement or page\n", stderr);
    std::fputs(kHelpUsage, stderr);
    return 2;
  }
  if (argc == 2) {
    print(reference::contentsText());
    return 0;
  }
  const reference::Entry* entry = reference::findEntry(argv[2]);
  if (!entry) {
    std::fprintf(stderr,
                 "wendro: help: no statement or page is named %s (wendro help lists them)\n",
                 argv[2]);
    return 2;
  }
  print(reference::terminalText(*entry));
  return 0;
}

}  // namespace wendro
