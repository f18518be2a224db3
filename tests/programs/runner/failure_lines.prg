/* Every failure shown is named on standard error with the line of this file: after a
   comment over two lines, a | split, in a subroutine's body and in a go/ body. */
sub_open{
  chdir(no/such/folder)
}
bell|nonsense
go/(i=1,2,1)
  screen(
/back
%:open:%
!reboot
