// Music, wave sounds and the beep.
#pragma once

#include <optional>

#include "core/Text.h"

namespace wendro {

// Music through media control strings, wave sounds and the beep.
class Sound {
 public:
  static constexpr int kWaveWait = 0;
  static constexpr int kWaveAsync = 1;
  static constexpr int kWaveStop = 5;

  virtual ~Sound() = default;
  // Sends one media control command string; its result is never reported.
  virtual void mciSend(const Text& command) = 0;
  // Plays the wave file [path] with flags 0 (wait until it ends) or 1 (return
  // at once); flags 5 with no path stops the sound that plays.
  virtual void playWave(const std::optional<Text>& path, int flags) = 0;
  virtual void beep() = 0;
};

// Sound that hands every request on to target(): a part that changes some requests overrides
// only those. The requests have no answer, so a part with no sound to hand them to (the sound
// part could not be loaded) drops them, as a machine without a sound card does.
class ForwardingSound : public Sound {
 public:
  void mciSend(const Text& command) override {
    if (Sound* sound = target()) sound->mciSend(command);
  }
  void playWave(const std::optional<Text>& path, int flags) override {
    if (Sound* sound = target()) sound->playWave(path, flags);
  }
  void beep() override {
    if (Sound* sound = target()) sound->beep();
  }

 protected:
  // The sound the requests go to, asked for at each request; null drops them.
  virtual Sound* target() = 0;
};

}  // namespace wendro
