PlayMidi(Music\Song%,One%(2%).MID) trailing text
