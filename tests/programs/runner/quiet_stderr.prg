screen(1)
settext(quiet)
showtext
showpic
playwave(missing.wav,1)
bell
