// Sound on SDL2_mixer: the audio device, music, wave sounds and the beep.
#include "host/sdl/SdlSound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>

#include "host/posix/BundledFiles.h"
#include "host/posix/Paths.h"
#include "host/posix/QuietStandardError.h"

namespace wendro {
namespace {

// The format of the device: what the system's sounds were made for.
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;

// Mixer channels: wave sounds on one, the beep on the other, so that a beep
// does not cut a wave short.
constexpr int kWaveChannel = 0;
constexpr int kBeepChannel = 1;
constexpr int kMixerChannels = 2;

// The beep: a short sine tone, faded in and out so that it does not click.
constexpr double kBeepHertz = 880.0;
constexpr int kBeepFrames = kFrequency / 6;
constexpr int kBeepFadeFrames = kFrequency / 200;
constexpr double kBeepAmplitude = 0.3 * 32767;

// How often a synchronous wave looks whether its sound has ended.
constexpr Uint32 kWaitPollMilliseconds = 5;

// Sound files are read only when they are regular files: a pipe would hold
// the run until another program wrote to it, a device would never end. What
// is not one plays as a file that holds no sound.
bool isRegularFile(const std::string& native) {
  struct stat info;
  return stat(native.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string soundFontPath() {
  const char* chosen = std::getenv("WENDRO_SOUNDFONT");
  return chosen && *chosen ? chosen : kSystemSoundFont;
}

bool openAudio() {
  SDL_SetMainReady();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Wendro");
  // Without a sound card ALSA prints its search for one; sound then does nothing, silently.
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No format changes allowed: SDL converts, and the samples keep one format.
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkFrames, nullptr, 0) !=
      0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Without MIDI support music does nothing and wave sounds still play.
  Mix_Init(MIX_INIT_MID);
  Mix_SetSoundFonts(soundFontPath().c_str());
  Mix_AllocateChannels(kMixerChannels);
  return true;
}

}  // namespace

SdlSound::~SdlSound() {
  if (m_device != Device::Open) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (m_music) Mix_FreeMusic(m_music);
  if (m_wave) Mix_FreeChunk(m_wave);
  if (m_beep) Mix_FreeChunk(m_beep);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::deviceReady() {
  if (m_device == Device::Unopened) m_device = openAudio() ? Device::Open : Device::Missing;
  return m_device == Device::Open;
}

void SdlSound::mciSend(const Text& command) { m_mci.send(command); }

void SdlSound::playWave(const std::optional<Text>& path, int flags) {
  if (!path || flags == kWaveStop) {
    stopWave();
    return;
  }
  if (!deviceReady()) return;
  const std::string native = nativePath(*path);
  Mix_Chunk* chunk = isRegularFile(native) ? Mix_LoadWAV(native.c_str()) : nullptr;
  stopWave();
  m_wave = chunk;
  playOnWaveChannel(chunk ? chunk : beepChunk(), flags);
}

void SdlSound::beep() {
  if (!deviceReady()) return;
  Mix_PlayChannel(kBeepChannel, beepChunk(), 0);
}

void SdlSound::playOnWaveChannel(Mix_Chunk* chunk, int flags) {
  if (!chunk || Mix_PlayChannel(kWaveChannel, chunk, 0) < 0) return;
  if (flags != kWaveWait) return;
  // The run waits, without yielding, as long as the sound plays.
  while (Mix_Playing(kWaveChannel)) SDL_Delay(kWaitPollMilliseconds);
}

void SdlSound::stopWave() {
  if (m_device != Device::Open) return;
  Mix_HaltChannel(kWaveChannel);
  if (m_wave) Mix_FreeChunk(m_wave);
  m_wave = nullptr;
}

Mix_Chunk* SdlSound::beepChunk() {
  if (m_beep) return m_beep;
  m_beepSamples.resize(static_cast<std::size_t>(kBeepFrames) * kOutputChannels);
  for (int frame = 0; frame < kBeepFrames; ++frame) {
    const int edge = std::min(frame, kBeepFrames - 1 - frame);
    const double fade = edge < kBeepFadeFrames ? static_cast<double>(edge) / kBeepFadeFrames : 1.0;
    const double phase = 2 * std::numbers::pi * kBeepHertz * frame / kFrequency;
    const auto sample = static_cast<std::int16_t>(kBeepAmplitude * fade * std::sin(phase));
    for (int channel = 0; channel < kOutputChannels; ++channel) {
      m_beepSamples[static_cast<std::size_t>(frame) * kOutputChannels + channel] = sample;
    }
  }
  m_beep = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(m_beepSamples.data()),
                             static_cast<Uint32>(m_beepSamples.size() * sizeof(std::int16_t)));
  return m_beep;
}

bool SdlSound::load(const Text& path) {
  const std::string native = nativePath(path);
  if (!isRegularFile(native) || !deviceReady()) return false;
  std::ifstream file(native, std::ios::binary);
  m_musicBytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  m_music = file ? musicFromBytes() : nullptr;
  if (!m_music) m_musicBytes.clear();
  m_musicPlayed = false;
  return m_music != nullptr;
}

_Mix_Music* SdlSound::musicFromBytes() {
  SDL_RWops* source =
      SDL_RWFromConstMem(m_musicBytes.data(), static_cast<int>(m_musicBytes.size()));
  return source ? Mix_LoadMUS_RW(source, 1) : nullptr;
}

void SdlSound::playFromStart() {
  // A piece once played does not rewind when played again (FluidSynth goes
  // on from where it stopped), so it starts afresh from the file's bytes.
  if (m_musicPlayed) {
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    m_music = musicFromBytes();
  }
  m_musicPlayed = true;
  if (m_music) Mix_PlayMusic(m_music, 1);
}

void SdlSound::stop() { Mix_HaltMusic(); }

void SdlSound::unload() {
  Mix_HaltMusic();
  if (m_music) Mix_FreeMusic(m_music);
  m_music = nullptr;
  m_musicBytes.clear();
}

}  // namespace wendro
