// The whole platform, as the engine sees it: one part for each concern.
//
// The host is split by concern (windows, dialogs, sound, files, processes,
// clock) so that each part has one implementation per platform and the event
// log can wrap just the parts it records. Engine and command code reach the
// outside world only through these parts.
#pragma once

#include "core/Failure.h"
#include "core/Text.h"
#include "host/Clock.h"
#include "host/Dialogs.h"
#include "host/FileSystem.h"
#include "host/Processes.h"
#include "host/Sound.h"
#include "host/Windows.h"

namespace wendro {

struct Host {
  Windows& windows;
  Dialogs& dialogs;
  Sound& sound;
  FileSystem& files;
  Processes& processes;
  Clock& clock;
};

}  // namespace wendro
