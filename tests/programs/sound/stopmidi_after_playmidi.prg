playmidi(a.mid)
stopmidi
playmidi(b.mid)
