folder(Data)
folder(%(x%) y)
folder(x
