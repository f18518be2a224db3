readfile(a,1,long.txt)
msg(never,t)
