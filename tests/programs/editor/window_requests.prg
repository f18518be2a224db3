showtext
centertext
screen(2)
