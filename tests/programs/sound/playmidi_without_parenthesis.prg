playmidi(a.mid
stopmidi
