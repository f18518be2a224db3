playmidi(music.mid)
