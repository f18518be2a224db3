msg(ran,t)
