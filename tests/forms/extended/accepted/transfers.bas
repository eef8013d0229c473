; Key input, infrared, bus transfers, shiftin, shiftout, sound, lookup and
; lookdown.
l1:
  kbin [100], b0
  kbin [100, l1], b0
  kbin b0
  keyled 1
  irin [100], B.1, b0
  irin [100, l1], B.1, b0
  irin B.1, b0
  irout B.1, 1, 2
  hi2cin 0, (b0, b1)
  hi2cin [160], 0, (b0)
  hi2cin (b0)
  hi2cin [160], (b0)
  hi2cout 0, (1, "ab")
  hi2cout [160], 0, (b0)
  hi2cout (b0)
  hi2cout [160], (b0)
  hspiout (1, b0)
  hspiin (b0, b1)
  shiftin B.1, B.2, 0, (b0 / 4, b1)
  shiftout B.1, B.2, 4, (b0 / 4, 7)
  sound B.1, (100, 10, b0, 20)
  lookup b0, (1, "ab", b1), b2
  lookdown b0, (1, 2), b2
