/* a breakpoint in the body pauses before it in every pass */
a=5
go/(i=1,3,1)
a+1
/back
msg($a,t)
b=$a
