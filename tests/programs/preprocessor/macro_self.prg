## A xAx
msg(A,t)