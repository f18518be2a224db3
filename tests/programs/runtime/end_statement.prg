msg(one,t)
/end
msg(never,t)
