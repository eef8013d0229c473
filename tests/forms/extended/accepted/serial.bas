; Serial, one-wire, uni and radio statements with their lists.
l1:
  serin B.0, N2400, b1, #b2
  serin B.0, N2400, (5, "ab", 6), b1
  serin B.0, N2400, ("ok", 3)
  serin [100, l1], B.0, N2400, b1
  serin [100, l1], B.0, N2400, (b3), b1
  serin [100, l1], B.0, N2400, ("ok")
  serin [100], B.0, N2400, b1
  serin [100], B.0, N2400, (b3, 7), b1
  serin [100], B.0, N2400, ("ok"), #b1
  serrxd b0
  serrxd (1), b0
  serrxd ("ab"), b0
  serrxd [5, l1], b0
  serrxd [5, l1], (1), b0
  serrxd [5, l1], ("ab")
  serrxd [5], b0
  serrxd [5], (1)
  serrxd [5], ("ab"), b0
  hserin 1, b2
  hserin 1, 2, (b3)
  hserin [5, l1], 1, 2
  hserin [5, l1], 1, 2, (7)
  hserin [500], 0, 4
  hserin [500], 0, 4, (b0)
  serout B.1, N2400, (b0, #b1, "hi")
  sertxd ("hi", 13, #b0)
  hserout 0, (b0, "ok")
  owin B.1, 0, (b0, b1)
  owout B.1, 1, (1, "ab")
  uniin B.1, 1, 2, (b0)
  uniin B.1, 1, 2, 3, 4, (b0, b1)
  uniout B.1, 1, 2
  uniout B.1, 1, 2, (b0, "ab")
  uniout B.1, 1, 2, 3, 4, (b0)
  rfout B.1, (1, 2, 3, 4, 5, 6, 7, b0)
  rfout B.1, ("abcdefgh")
  rfin B.1, b0, b1, b2, b3, b4, b5, b6, b7
