msg(%m,ˆø”)
