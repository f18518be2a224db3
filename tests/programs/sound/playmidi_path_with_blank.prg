playmidi(C:\My Music\a.mid)
