/* Background music and a sound effect.
   Run it from this folder: wendro run music.prg */
playmidi(music.mid)
msg(The music plays in the background. OK rings the chime three times.,Music)
playwave(ding.wav,0)
playwave(ding.wav,0)
playwave(ding.wav,0)
msg(OK stops the music.,Music)
stopmidi
