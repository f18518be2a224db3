drive(d:)
drive(D)
drive( c)
drive()
drive(c
mkdir(here)
