a=5
a+1
msg([$a],t)
b=7
b/2
c=5
c/2
msg($b $c,t)
d=3
d-5
d*4
msg($d,t)
strlen(n,a%)b)
cmper(m,abc,-1)
msg($n $m,t)
erase
msg([$a],t)