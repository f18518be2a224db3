drwline(abc,10,100,10,4)
msg(after,t)