playmidi(a.mid)
playmidi(b.mid)
