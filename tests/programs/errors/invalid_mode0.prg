hello
msg(after,t)