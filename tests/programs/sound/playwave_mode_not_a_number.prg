playwave(ding.wav,one)
playwave(ding.wav,)
playwave(ding.wav,40000)
