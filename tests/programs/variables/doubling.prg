a=x
go/(i=1,30,1)
a=$a$a
/back
msg(done,t)
