msg(one,title)
