msg(first,t)
b=5