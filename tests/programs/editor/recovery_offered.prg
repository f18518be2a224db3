msg(from the file,t)
