screen(1)
msg(%x %y,screen)
