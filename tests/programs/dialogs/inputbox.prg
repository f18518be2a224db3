inputbox(b,Name?,Input)
msg([$b],got)
b=kept
inputbox(b,Again?,Input)
msg([$b],cancelled)
inputbox(A,Name?,Input)