playwave(ding.wav)
playwave(ding.wav,1
