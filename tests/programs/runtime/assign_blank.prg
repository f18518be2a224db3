a = 5
msg(never,t)
