msg(start,t)
## NAME World
## GREETING Hello
msg(GREETING NAME,t)
msg(NAME,t)