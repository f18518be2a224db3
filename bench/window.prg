/* The stage shown, and nothing else: the time to the first window. */
screen(1)
