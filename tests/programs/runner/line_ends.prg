msg(start,t)
  msg(lf only,t)msg(cr only,t)
msg(end,t)