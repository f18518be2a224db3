screen(40000)
msg(after,t)
