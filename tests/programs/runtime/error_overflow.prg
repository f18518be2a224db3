a=30000
a+30000
msg(never,t)
