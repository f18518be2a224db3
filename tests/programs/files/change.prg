change(sh -c "echo x > changed.txt")
msg(still running,t)
