msg(alone,t)
