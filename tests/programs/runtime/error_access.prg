readfile(a,1,.)
msg(never,t)
