readfile(a,1,/dev/zero)
msg(never,t)
