; Analogue and sensor commands.
  touch C.1, b1
  touch C.1, b1 - 5
  touch16 C.1, w1
  touch16 [%00001000], C.1, w1
  readadc C.1, b1
  readadc10 C.1, w1
  readinternaltemp IT_5V0, 0, b1
  readinternaltemp IT_3V3, - b0, w1
  calibadc10 w1
  calibadc b1
  readdac10 w1
  readdac b1
  adcconfig 3
  fvrsetup FVR2048
  fvrsetup off
  dacsetup %10100000
  dacsetup off
  daclevel 5
  readtemp B.1, b1
  readtemp12 C.2, w1
  ultra B.1, C.2, w1
  ultra C.2, w1
