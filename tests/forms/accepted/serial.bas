; Serial, infrared and radio commands: every serin and serrxd form, with
; and without a time-out, with number and string qualifiers.
  serin C.1, N2400, b1
  serin C.1, N2400, b1, #b2
  serin C.1, N2400, (65)
  serin C.1, N2400, (65, b3, "AB"), b1
  serin C.1, N2400, ("AB")
  serin C.1, N2400, ("AB", 67, "CD"), #b1, b2
  serin [1000, fail], C.1, N2400, b1, #b2
  serin [1000, fail], C.1, N2400, (65, 66), b1
  serin [1000, fail], C.1, N2400, ("AB", 67), b1
  serin [1000], C.1, N2400, b1
  serin [1000], C.1, N2400, (65), b1
  serin [1000], C.1, N2400, ("AB"), b1
  serrxd b1, #b2
  serrxd (65, 66), b1
  serrxd (b3)
  serrxd ("AB", 67), b1
  serrxd ("AB")
  serrxd [500, fail], b1
  serrxd [500, fail], (65), b1
  serrxd [500, fail], ("AB", "C"), b1
  serrxd [500], b1
  serrxd [500], (65), b1
  serrxd [500], ("AB"), #b1
  hserin b2
  hsersetup B9600_4, %00010
  hsersetup off
  hserout 0, ("ok", #b1, 13)
  serout B.2, N2400_4, ("A", #w1, 13)
  sertxd ("hi", #b1, 13, 10)
  irin [100, fail], C.1, b1
  irin [100], C.1, b1
  irin C.1, b1
  irout B.3, 1, b4
  infrain2
  infraout 1, 2
  kbin [100, fail], b1
  kbin [100], b1
  kbin b1
  kbin [100, fail], #b1
  kbin [100], #b1
  kbin #b1
  keyin
  keyled 5
  rfout B.0, ("ABCD", 1, b2, 3, 4)
  rfin C.1, b1, b2, b3, b4, b5, b6, b7, b8
fail:
  end
