// Host parts that show what was drawn before the run waits without handling
// events: a pause, a wave played to its end, a box on the terminal.
//
// The stage repaints at most once a frame, so the last drawing before such
// a wait may not have reached the screen yet.
#pragma once

#include "host/Clock.h"
#include "host/desktop/LazyParts.h"

namespace wendro {

class PaintingClock final : public ForwardingClock {
 public:
  PaintingClock(Clock& inner, GuiLoader& gui) : m_inner(inner), m_gui(gui) {}
  // With the windowed part open, the windows are kept on the screen while the run sleeps.
  void sleepMilliseconds(int milliseconds) override {
    if (m_gui.isOpen()) {
      m_gui.parts().sleepShowing(milliseconds);
    } else {
      m_inner.sleepMilliseconds(milliseconds);
    }
  }

 private:
  Clock& target() override { return m_inner; }

  Clock& m_inner;
  GuiLoader& m_gui;
};

class PaintingSound final : public ForwardingSound {
 public:
  PaintingSound(Sound& inner, GuiLoader& gui) : m_inner(inner), m_gui(gui) {}
  void playWave(const std::optional<Text>& path, int flags) override {
    if (flags == kWaveWait) m_gui.paintPending();
    m_inner.playWave(path, flags);
  }

 private:
  Sound* target() override { return &m_inner; }

  Sound& m_inner;
  GuiLoader& m_gui;
};

// Every box waits for the user: what was drawn is painted before any box opens.
class PaintingDialogs final : public ForwardingDialogs {
 public:
  PaintingDialogs(Dialogs& inner, GuiLoader& gui) : m_inner(inner), m_gui(gui) {}

 private:
  Dialogs& target() override {
    m_gui.paintPending();
    return m_inner;
  }

  Dialogs& m_inner;
  GuiLoader& m_gui;
};

}  // namespace wendro
