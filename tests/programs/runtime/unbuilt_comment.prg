msg(a,t)
/* not closed
msg(b,t)
