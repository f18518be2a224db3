## ABC
msg(x,t)