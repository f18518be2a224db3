go/(i=1,2,1)
screen(1
/back
msg(after,t)