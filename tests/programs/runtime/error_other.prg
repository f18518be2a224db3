drwline(abc,0,1,1,1)
msg(never,t)
