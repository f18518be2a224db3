copy(/proc/version,ro.txt)
copy(a.txt,ro.txt)
delete(ro.txt)
msg(deleted,t)
