settext(copy this)
msg(after,t)