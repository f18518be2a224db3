change(sh -c "echo x > changed.txt")
msg(never,t)
