; Assignments, arithmetic, conversions, bit operations and swap.
  b0 = 5
  let b0 = b1
  b0 = -5
  let b0 = - b1
  b0 = b1 + 2 - 3
  let w0 = b1 * 2 ** 3
  b0 = -b1 % 2 / 3
  let b0 = - b1 andnot 2 and 3
  b0 = not b1 & 2
  let b0 = not b1 ornot 2 | 3
  b0 = b1 or 2 xornot 3 ^ 4
  b0 = b1 min 2 max 3 << 1 >> 1
  w0 = w1 */ 2 dig 1
  b0 = b1 rev 2 nand 3 nor 4
  w0 = dcd b1
  let w0 = inv b1
  w0 = ncd w1
  w0 = sin b1
  w0 = cos b1
  w0 = sqr w1
  b0 = bintobcd b1
  b0 = bcdtobin b1
  b0 = nob w1
  w0 = atan b1
  inc b0
  dec b0
  bcdtoascii b0, b1, b2
  bcdtoascii w0, b2, b3, b4, b5
  bintoascii b0, b1, b2, b3
  bintoascii w0, b2, b3, b4, b5, b6
  swap b0, b1
  setbit b3, 7
  togglebit b3, b1
  clearbit b3, 7
