' Serial output and input with every item and qualifier form, infrared and
' debug.
  serout 0, N2400, ("Hi", #b1, b2)
  sertxd ("A", #b0)
  serin 1, N2400, b0, #b1
  serin 1, N2400, (b2), b0
  serin 1, N2400, (b2, "AB", 3), #b0, b1
  serin 1, N2400, ("OK"), b0
  serin 1, N2400, ("OK", 1)
  serrxd b0, #b1
  serrxd (1, 2), b0
  serrxd ("OK", "X"), b0
  serrxd ("OK")
  infrain2
  infraout 1, 2
  debug
  debug b0
