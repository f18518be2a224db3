msg(a,t)
msg(bc,t)
