/* a step runs one statement: the box of a statement is shown before the next pause */
a=1
msg(one,t)
b=2|c=3
ynbox(y,go on?,t)
msg(after $y,t)
