// The statements that play and stop MIDI music and wave sounds.
#pragma once

namespace wendro {

class Engine;

// playmidi, stopmidi, playwave and stopwave.
void installSoundCommands(Engine& engine);

}  // namespace wendro
