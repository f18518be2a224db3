filesrc(a,restarted.txt)
if/($a=y)
msg(again,t)
/end
/endif
copy(restart.rdf,restarted.txt)
/restart
msg(never,t)
