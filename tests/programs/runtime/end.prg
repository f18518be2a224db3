screen(1)
drwline(0,0,10,10,2)
msg(shown,t)
