msg(a,b) /* note
msg(c,d)