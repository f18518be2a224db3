a=5;rest of it
b=1
b+2;x
msg($a $b,Œ‹‰Ê)
