a=5
a/0
ab=5
a*-2
a=32767
a+1
random(5,1)
msg($a,t)