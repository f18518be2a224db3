execute(sh -c "echo x > made.txt")
execute(sh -c "exec > /dev/null 2>&1; mkfifo gate && cat gate > after.txt")
execute(TOOLS\RUN.SH first)
execute(no-such-program-wendro x)
execute(tools\missing.sh)
execute(sh
msg(next line ran,t)
