' Assignments: chains with every operator, nand, nor, not, negation, the
' output pins and the port C registers, with and without let.
  b0 = b1 - 1 + 2 * 3 ** 4 // 5 % 6 / 7 andnot 8 and 9 & 10 ornot 11 or 12
  b0 = b1 | 1 xnor 2 ^ 3 min 4 max 5
  outpins = b0 + 1
  b0 = b1 nand b2
  b0 = b1 nor b2
  b0 = not b1
  b0 = - b1 + 2
  b0 = 5
  outpins = 3
  b0 = - 5
  inc b0
  dec b0
  bcdtoascii b0, b1, b2
  bcdtoascii w1, b4, b5, b6, b7
  bintoascii b0, b1, b2, b3
  bintoascii w1, b4, b5, b6, b7, b8
