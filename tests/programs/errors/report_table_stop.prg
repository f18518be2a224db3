readfile(a,1,missing.txt)
msg(after,t)