settext(Hello)
showtext
settext(Longer text now)
centertext
movetext(30,40)
movetext(abc,0)
hidetext
movetext(1)
movetext(40000,0)
centertext rest
showtext
