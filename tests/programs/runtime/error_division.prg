a=1
a/0
msg(never,t)
