random(1
msg(never,t)
