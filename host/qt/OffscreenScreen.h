// The screen of a headless run: Qt's offscreen platform with a fixed screen.
#pragma once

#include <QTemporaryFile>

namespace wendro {

// Chooses the offscreen platform with a 1024 x 768 screen at 96 dots per
// inch (15 twips per pixel), so that headless runs measure the same screen
// everywhere. A platform already chosen with its own offscreen options is
// kept. Must be made before the application object, and live until it has
// been made.
class OffscreenScreen {
 public:
  OffscreenScreen();

  // Once the application object has read the screen from its temporary file: the file is
  // removed now, since a program ends without running its destructors.
  void read() { m_configuration.remove(); }

 private:
  QTemporaryFile m_configuration;
};

}  // namespace wendro
