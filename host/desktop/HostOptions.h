// What the desktop host is built from: the choices that every program of the system reads
// from its environment, and a runner's command line may override.
#pragma once

#include <string>

#include "core/Text.h"

namespace wendro {

struct HostOptions {
  // Windows drawn off-screen on the fixed screen, dialogs and clicks on the terminal, power
  // requests recorded and never carried out.
  bool headless = false;
  // Message and input boxes on the terminal, with real windows otherwise.
  bool terminalDialogs = false;
  // The file the event log appends to; empty for no log.
  std::string eventLog;
  // The event log also records the window requests.
  bool logWindows = false;
  // The PNG file the stage is written to as a run ends; empty for none.
  std::string stagePicture;
  // The process's own command line, which the stand-alone runtime hands on as %m.
  Text commandLine;
  // The program has menus, which screen readers must always find (GuiStart::menus).
  bool menus = false;

  bool dialogsOnTerminal() const { return headless || terminalDialogs; }

  // WENDRO_HEADLESS=1, WENDRO_DIALOGS=terminal, WENDRO_EVENTS=FILE and
  // WENDRO_EVENTS_WINDOWS=1.
  static HostOptions fromEnvironment();
};

}  // namespace wendro
