; Pulses, PWM, sound and sensors.
  pulsin B.1, 1, w1
  count B.1, 100, w1
  pulsout B.1, 150
  pwm B.1, 100, 50
  readtemp C.1, b0
  readowtemp C.1, b0
  readtemp12 C.1, w0
  random w2
  pwmout C.1, off
  pwmout B.0, 99, 200
  pwmout pwmdiv4, C.1
  pwmout pwmdiv16, B.5
  pwmout pwmdiv4, D.1, 99, 200
  pwmout pwmdiv16, b1, 99, 200
  hpwm 1, 0, 1, 150, 50
  hpwmout pwmdiv4, 1, 0, 1, 150, 50
  hpwm pwmdiv16, 1, 0, 1, 150, 50
  hpwm off
  hpwmduty 512
  pwmduty C.2, w1
  ultra B.1, B.2, w0
  ultra B.3, b5
  play B.0, 1
  play B.0, 2
  play B.0, 3
  tune B.0, 5, (1, b1, "ab")
