/* a stop at a pause ends the run there; the next run pauses afresh */
a=1
b=2
msg(second run,t)
