/bp
msg(one,t)
/bp
msg(two,t)