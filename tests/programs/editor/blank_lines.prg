msg(%m!,t)
