!reboot
!DOWN
msg(after,t)
