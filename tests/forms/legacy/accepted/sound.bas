' Servos, PWM, tunes and sound.
  servo 1, 100
  servo 1, off
  servopos 1, 100
  servopos b1, off
  servopos 1, off
  pwmout 2, off
  pwmout 2, 100, 50
  pwmout pwmdiv4, 2, 100, 50
  pwmout pwmdiv16, 2, 100, 50
  pwmout portc 1, 100, 50
  hpwm 0, 0, 5, 100, 50
  hpwm pwmdiv4, 0, 0, 5, 100, 50
  hpwm pwmdiv16, 0, 0, 5, 100, 50
  hpwm off
  play 0, 1
  tune 0, 5, ("AB", 3)
  sound 1, (100, 50, 20, 10)
