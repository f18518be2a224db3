screen(1)
msg(one,t)
copy(a.txt,done.txt)
