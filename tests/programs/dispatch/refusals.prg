!reboot
!down
change(prog)
msg(after,t)