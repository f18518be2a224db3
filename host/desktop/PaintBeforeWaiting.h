// Host parts that show what was drawn before the run waits without handling
// events: a pause, a wave played to its end, a box on the terminal.
//
// The stage repaints at most once a frame, so the last drawing before such
// a wait may not have reached the screen yet.
#pragma once

#include "host/Host.h"
#include "host/desktop/LazyParts.h"

namespace wendro {

class PaintingClock : public Clock {
 public:
  PaintingClock(Clock& inner, GuiLoader& gui) : m_inner(inner), m_gui(gui) {}
  LocalTime now() override { return m_inner.now(); }
  // With the windowed part open, the windows are kept on the screen while the run sleeps.
  void sleepMilliseconds(int milliseconds) override {
    if (m_gui.isOpen()) {
      m_gui.parts().sleepShowing(milliseconds);
    } else {
      m_inner.sleepMilliseconds(milliseconds);
    }
  }
  float nextRandom() override { return m_inner.nextRandom(); }
  void reseedRandom() override { m_inner.reseedRandom(); }

 private:
  Clock& m_inner;
  GuiLoader& m_gui;
};

class PaintingSound : public Sound {
 public:
  PaintingSound(Sound& inner, GuiLoader& gui) : m_inner(inner), m_gui(gui) {}
  void mciSend(const Text& command) override { m_inner.mciSend(command); }
  void playWave(const std::optional<Text>& path, int flags) override {
    if (flags == kWaveWait) m_gui.paintPending();
    m_inner.playWave(path, flags);
  }
  void beep() override { m_inner.beep(); }

 private:
  Sound& m_inner;
  GuiLoader& m_gui;
};

class PaintingDialogs : public Dialogs {
 public:
  PaintingDialogs(Dialogs& inner, GuiLoader& gui) : m_inner(inner), m_gui(gui) {}
  Answer messageBox(const Text& text, const Text& title, Buttons buttons, Icon icon,
                    Answer defaultButton) override {
    m_gui.paintPending();
    return m_inner.messageBox(text, title, buttons, icon, defaultButton);
  }
  std::optional<Text> inputBox(const Text& prompt, const Text& title,
                               const Text& defaultText) override {
    m_gui.paintPending();
    return m_inner.inputBox(prompt, title, defaultText);
  }

 private:
  Dialogs& m_inner;
  GuiLoader& m_gui;
};

}  // namespace wendro
