go/(i=1,1000,1)
timer(1)
/back
msg(not reached,t)
