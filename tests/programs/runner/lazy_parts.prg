a=1
msg($a,t)
