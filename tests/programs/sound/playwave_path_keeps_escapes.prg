playwave(a%,b%(c%).wav,1)
a=1
playwave(x$a.wav,$a)
