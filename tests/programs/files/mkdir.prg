mkdir(new)
mkdir(new)
mkdir(NEW)
mkdir(a\b)
mkdir(DATA\Sub)
mkdir(x
