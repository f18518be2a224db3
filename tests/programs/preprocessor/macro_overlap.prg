## A 1
## B A
msg(B,t)