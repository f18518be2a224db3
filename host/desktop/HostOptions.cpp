// The host options that every program reads from its environment.
#include "host/desktop/HostOptions.h"

#include <cstdlib>
#include <string_view>

namespace wendro {

HostOptions HostOptions::fromEnvironment() {
  auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string_view(value ? value : "");
  };
  HostOptions options;
  options.headless = variable("WENDRO_HEADLESS") == "1";
  options.terminalDialogs = variable("WENDRO_DIALOGS") == "terminal";
  options.eventLog = std::string(variable("WENDRO_EVENTS"));
  options.logWindows = variable("WENDRO_EVENTS_WINDOWS") == "1";
  return options;
}

}  // namespace wendro
