; Assignments: every maths operator, the nand, nor, not and minus forms,
; with and without let, chains, increments, conversions and brackets.
  b0 = b1 - 2 + 3 * 4 ** 5 % 6 / 7
  b0 = 1 andnot b1 and 2 & 3 ornot 4 | 5 or 6 xornot 7 ^ 8 min 9 max 10
  b0 = b1 nand b2 + 1
  b0 = b1 nor 2
  b0 = not b1 * 2
  b0 = - b1 + 2 - 3
  b0 = b1
  w1 = - w2
  let b0 = b1 + 2 - b3
  let b0 = b1 nand 2
  let b0 = b1 nor b2 & 3
  let b0 = not 5
  let b0 = - 4 * b1 / 2
  let b0 = 7
  let w1 = - b2
  inc b0
  dec w1
  bcdtoascii b0, b1, b2
  bcdtoascii w1, b4, b5, b6, b7
  bintoascii b0, b1, b2, b3
  bintoascii w1, b4, b5, b6, b7, b8
  lett b0 = (b1 + 2) * 3
  lett w2 = ((w3 - 1) / (b4 max 2))
  swap b0, b1
  ; dirsc names a variable: no word of this chip is scanned as a port here
  dirsc = %00001111
