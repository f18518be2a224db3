/* A clean program: wendro check finds nothing in it. */
sub_greet{
  msg(‚±‚ñ‚É‚¿‚Í,t)
}
## TIMES 2
go/(i=1,TIMES,1)
  if/($i=1)
    %:greet:%
  /elseall
    bell
  /endif
/back
