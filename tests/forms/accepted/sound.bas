; Sound, PWM and servo commands.
  sound B.2, (100, 10, 50, b1)
  play B.1, 0
  play B.1, 1, 1
  tune B.1, 4, ($67, b1, "AB")
  tune B.1, 4, %00000011, ($67, $E4)
  pwmout B.3, 99, 200
  pwmout pwmdiv4, B.6, b1, w2
  pwmout pwmdiv16, B.3, 1, 2
  pwmout pwmdiv64, B.3, 99, 200
  pwmout B.6, off
  pwmduty B.6, 512
  pwm C.1, 128, 10
  servo B.1, 100
  servo B.2, off
  servopos B.1, 100
  servopos B.3, off
