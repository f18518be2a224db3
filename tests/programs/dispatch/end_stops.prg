msg(one,t)
/end here
msg(two,t)