msg(never,t)
