settext(Built)
showtext
centertext
screen(1)
msg(done,end)
