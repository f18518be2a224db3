// The statements that play and stop MIDI music and wave sounds.
#include "commands/SoundCommands.h"

#include "core/Failure.h"
#include "engine/Engine.h"
#include "engine/Numbers.h"
#include "engine/Skeleton.h"
#include "host/Sound.h"

namespace wendro {
namespace {

// The media control requests; the music is always known by the alias BGM.
constexpr TextView kOpenStart = u"OPEN ";
constexpr TextView kOpenEnd = u" ALIAS BGM";
const Text kRewind = u"SEEK BGM TO START";
const Text kPlay = u"PLAY BGM";
const Text kClose = u"CLOSE BGM";

// The path is sent as written, without quotes: a path with a blank does not
// fit the command's words and opens nothing.
void playMusic(Engine& engine) {
  RunState& s = engine.state();
  takeTextParameters(s, 1);
  Text open;
  open.reserve(kOpenStart.size() + s.ParamText[1].size() + kOpenEnd.size());
  open.append(kOpenStart).append(s.ParamText[1]).append(kOpenEnd);
  Sound& sound = engine.host().sound;
  sound.mciSend(open);
  sound.mciSend(kRewind);
  sound.mciSend(kPlay);
}

// No parameters and no failure path of its own.
void stopMusic(Engine& engine) { engine.host().sound.mciSend(kClose); }

// The path keeps its escape placeholders; only the mode is unescaped. A mode
// other than 0 and 1 is a value outside the statement's set: failure 5.
void playWaveFile(Engine& engine) {
  RunState& s = engine.state();
  RestoreCase(s);
  ResetScratch(s);
  cutParameters(s, 2);
  Unescape(s.ParamText[2]);
  const int mode = strictInteger(s.ParamText[2]);
  if (mode != Sound::kWaveWait && mode != Sound::kWaveAsync) throw Failure{failure::kParameter};
  engine.host().sound.playWave(s.ParamText[1], mode);
}

// No parameters and no failure path of its own.
void stopWaveSound(Engine& engine) { engine.host().sound.playWave(std::nullopt, Sound::kWaveStop); }

const CommandSpec kCommands[] = {
    {Keyword::Playmidi, playMusic},
    {Keyword::Stopmidi, stopMusic},
    {Keyword::Playwave, playWaveFile},
    {Keyword::Stopwave, stopWaveSound},
};

}  // namespace

void installSoundCommands(Engine& engine) { engine.install(kCommands); }

}  // namespace wendro
