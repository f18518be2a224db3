/* Lines, boxes, circles, text and a picture on the stage.
   Run it from this folder: wendro run drawing.prg
   OK in the last box ends the run. */
screen(1)
scrstate(4)
scrfont(16,System)
scrfcolor(15)
pointscr(24,16)
writescr(Wendro draws lines, boxes, circles, text and pictures.)
go/(i=1,15,1)
x=$i
x*36
x-12
y=$x
y+28
c=$x
c+14
drwbox($x,60,$y,100,$i)
drwline($x,110,$y,140,$i)
drwline($y,110,$x,140,$i)
drwcircle($c,170,14,$i)
/back
scrfcolor(14)
pointscr(24,200)
writescr(Sixteen colours, one-pixel pens, no smoothing.)
loadpic(1,wendro.bmp)
printpic(1,24,240)
printpic(1,80,240)
printpic(1,136,240)
settext(A text window beside the stage)
movetext(24,320)
showtext
setpic(1)
movepic(400,320)
showpic
msg(OK ends the run.,Drawing)
