msg(ok)
msg(絵文字 😀 と é)
bell
msg(€)
