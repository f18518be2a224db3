// Host parts that show what was drawn before the run waits without handling
// events: a pause, a wave played to its end, a box on the terminal.
//
// The stage repaints at most once a frame, so the last drawing before such
// a wait may not have reached the screen yet.
#pragma once

#include "host/Host.h"
#include "host/qt/QtWindows.h"

namespace wendro {

class PaintingClock : public Clock {
 public:
  PaintingClock(Clock& inner, QtWindows& windows) : m_inner(inner), m_windows(windows) {}
  LocalTime now() override { return m_inner.now(); }
  void sleepMilliseconds(int milliseconds) override {
    m_windows.paintPending();
    m_inner.sleepMilliseconds(milliseconds);
  }
  float nextRandom() override { return m_inner.nextRandom(); }
  void reseedRandom() override { m_inner.reseedRandom(); }

 private:
  Clock& m_inner;
  QtWindows& m_windows;
};

class PaintingSound : public Sound {
 public:
  PaintingSound(Sound& inner, QtWindows& windows) : m_inner(inner), m_windows(windows) {}
  void mciSend(const Text& command) override { m_inner.mciSend(command); }
  void playWave(const std::optional<Text>& path, int flags) override {
    if (flags == kWaveWait) m_windows.paintPending();
    m_inner.playWave(path, flags);
  }
  void beep() override { m_inner.beep(); }

 private:
  Sound& m_inner;
  QtWindows& m_windows;
};

class PaintingDialogs : public Dialogs {
 public:
  PaintingDialogs(Dialogs& inner, QtWindows& windows) : m_inner(inner), m_windows(windows) {}
  Answer messageBox(const Text& text, const Text& title, Buttons buttons, Icon icon,
                    Answer defaultButton) override {
    m_windows.paintPending();
    return m_inner.messageBox(text, title, buttons, icon, defaultButton);
  }
  std::optional<Text> inputBox(const Text& prompt, const Text& title,
                               const Text& defaultText) override {
    m_windows.paintPending();
    return m_inner.inputBox(prompt, title, defaultText);
  }

 private:
  Dialogs& m_inner;
  QtWindows& m_windows;
};

}  // namespace wendro
