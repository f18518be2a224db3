msg(%x %y,screen)
scrsize(320,200)
movescr(10,20)
showtext
centertext
