screen(1
msg(after,t)