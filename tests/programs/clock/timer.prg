timer(10)
timer(0)
timer(abc)
timer(-5)
timer(3277)
timer(-3277)
timer(5
msg(done,t)
