loadpic(1,WENDRO.BMP)
screen(1)
scrstate(1)
scrsize(100,60)
printpic(1,10,20)
setpic(1)
showpic
