/back
msg(after,t)