msg(%m,t)
