readfile(a,1,missing.txt)
msg(never,t)
