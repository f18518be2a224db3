// The entry of the sound part: music and waves on SDL2_mixer.
#include "host/GuiParts.h"
#include "host/sdl/SdlSound.h"

extern "C" __attribute__((visibility("default"))) wendro::Sound* wendro_open_sound() {
  return new wendro::SdlSound();
}
