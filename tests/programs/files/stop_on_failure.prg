chdir(missing)
mkdir(after)
