/elseif(a=a)
msg(runs,t)
/elseall
/endif