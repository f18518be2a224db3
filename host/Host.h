// The whole platform, as the engine sees it: one part for each concern.
//
// The host is split by concern (windows, dialogs, sound, files, processes,
// clock) so that each part has one implementation per platform and the event
// log can wrap just the parts it records. Engine and command code reach the
// outside world only through these parts, and include the header of each part
// they use.
#pragma once

namespace wendro {

class Windows;
class Dialogs;
class Sound;
class FileSystem;
class Processes;
class Clock;

struct Host {
  Windows& windows;
  Dialogs& dialogs;
  Sound& sound;
  FileSystem& files;
  Processes& processes;
  Clock& clock;
};

}  // namespace wendro
