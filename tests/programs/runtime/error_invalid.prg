msg(first,t)
nothing here
msg(never,t)
