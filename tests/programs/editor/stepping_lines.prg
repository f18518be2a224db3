/* one pause for a line of several statements, one for each call of a subroutine */
sub_twice{
  n+1
}
a=1|b=2|c=3
%:twice:%
m=$n
%:twice:%
msg($n,t)
