playwave(ding.wav,1)
stopwave
stopwave
