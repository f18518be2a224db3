// The windowed part of the platform, which a program loads only when it first needs it: the
// output windows and the message and input boxes on the window toolkit.
#pragma once

#include <string>

#include "host/ClickSource.h"
#include "host/Dialogs.h"
#include "host/FileDialogs.h"
#include "host/Sound.h"
#include "host/Windows.h"

namespace wendro {

// How the windowed part starts.
struct GuiStart {
  // Off-screen windows on the fixed screen.
  bool headless = false;
  // The program's name, the only argument the toolkit is given.
  std::string programName{};
  // Where waits take their clicks when no one can click the windows; null: from the windows.
  ClickSource* clicks = nullptr;
  // The program has menus (the editor), which screen readers must find whatever the desktop
  // says: the accessibility bus is started and the windows take part in it. The windows of
  // other programs take part when the desktop says that assistive programs are wanted. Its
  // windows show the toolkit's own texts from the start, which others show in boxes only.
  bool menus = false;
};

class GuiParts {
 public:
  virtual ~GuiParts() = default;
  virtual Windows& windows() = 0;
  virtual Dialogs& dialogs() = 0;
  virtual FileDialogs& fileDialogs() = 0;
  // Brings the screen up to date before the run waits: what was drawn on the stage and still
  // waits for its repaint, and every window shown.
  virtual void paintPending() = 0;
  // Sleeps, the windows painted meanwhile; the user's input is taken in as the sleep ends.
  virtual void sleepShowing(int milliseconds) = 0;
  // What the stage shows as the bytes of a PNG file; empty when no stage exists.
  virtual std::string stagePng() = 0;
};

// The entry of the windowed part: makes the application object and the parts. It lives as
// long as the process.
using OpenGui = GuiParts* (*)(const GuiStart& start);
// The entry of the sound part: the device, opened at its first request.
using OpenSound = Sound* (*)();

// The names under which the loadable parts export their entries.
inline constexpr const char* kOpenGuiSymbol = "wendro_open_gui";
inline constexpr const char* kOpenSoundSymbol = "wendro_open_sound";

// The files of the loadable parts, which stand beside every program that loads them.
inline constexpr const char* kGuiPartFile = "libwendro_gui.so";
inline constexpr const char* kSoundPartFile = "libwendro_sound.so";
inline constexpr const char* kPartFiles[] = {kGuiPartFile, kSoundPartFile};

}  // namespace wendro

extern "C" wendro::GuiParts* wendro_open_gui(const wendro::GuiStart& start);
extern "C" wendro::Sound* wendro_open_sound();
