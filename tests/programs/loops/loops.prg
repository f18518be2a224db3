go/(i=1,3,1)
msg($i,t)
/back
msg(after $i,t)
go/(j=3,1,-1)
msg($j,down)
/back