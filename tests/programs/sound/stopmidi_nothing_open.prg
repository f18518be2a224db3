stopmidi
stopmidi
