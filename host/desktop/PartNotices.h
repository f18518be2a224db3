// The notice a program gives when one of its loadable parts cannot be loaded.
#pragma once

#include <string>

#include "host/log/EventLog.h"

namespace wendro {

enum class PlatformPart { Windows, Sound };

// Says, on standard error and in the event log, that a part cannot be loaded and why: once,
// as the loaders ask only once.
class PartNotices {
 public:
  // [log] may be null: the notice is then on standard error only.
  PartNotices(std::string programName, EventLog* log)
      : m_programName(std::move(programName)), m_log(log) {}

  void cannotLoad(PlatformPart part, const std::string& problem);

 private:
  std::string m_programName;
  EventLog* m_log;
};

}  // namespace wendro
