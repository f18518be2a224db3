go/(i=1,0,1)
msg(body,t)
/back
go/(i=1,10)
/back