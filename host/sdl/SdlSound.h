// Sound on SDL2_mixer: music through media control strings, wave sounds and
// the beep.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/Sound.h"
#include "host/sdl/MciCommand.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace wendro {

// MIDI music is rendered by FluidSynth with the General MIDI soundfont named
// by WENDRO_SOUNDFONT, else Debian's default one. The audio device is opened
// at the first request that needs it, so a run without sound never touches
// it; without a sound device every request does nothing, silently.
class SdlSound final : public Sound, private MusicPlayer {
 public:
  SdlSound() = default;
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  void mciSend(const Text& command) override;
  // One wave at a time: a new request stops the sound that plays. A file that
  // cannot be played gives the beep instead, with the same flags.
  void playWave(const std::optional<Text>& path, int flags) override;
  void beep() override;

 private:
  enum class Device { Unopened, Open, Missing };

  // Opens the audio device at the first call; false when there is none.
  bool deviceReady();
  // Plays [chunk] on the wave channel, waiting for its end with flags 0.
  void playOnWaveChannel(Mix_Chunk* chunk, int flags);
  void stopWave();
  Mix_Chunk* beepChunk();
  // A new player of the open piece, read from m_musicBytes.
  _Mix_Music* musicFromBytes();

  // MusicPlayer, for the media control interpreter.
  bool load(const Text& path) override;
  void playFromStart() override;
  void stop() override;
  void unload() override;

  MciInterpreter m_mci{*this};
  Device m_device = Device::Unopened;
  _Mix_Music* m_music = nullptr;
  std::vector<char> m_musicBytes;  // the open piece's file, kept to start it afresh
  bool m_musicPlayed = false;      // m_music has been played since it was made
  Mix_Chunk* m_wave = nullptr;
  Mix_Chunk* m_beep = nullptr;
  std::vector<std::int16_t> m_beepSamples;  // the memory that m_beep plays
};

}  // namespace wendro
