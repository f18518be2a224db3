readfile(a,1,/dev/zero)
loadpic(1,/dev/zero)
copy(/dev/zero,copy.txt)
msg(after,t)
