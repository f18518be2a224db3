chdir(no\such\place)
msg(never,t)
