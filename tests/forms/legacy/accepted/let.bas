' The same assignments with let, the port C registers, random, lookup and
' lookdown.
  let b0 = b1 + 2
  let outpins = b0 + 1
  let b0 = b1 nand b2
  let b0 = b1 nor b2
  let b0 = not b1
  let b0 = - b1 + 2
  let b0 = 5
  let outpins = 3
  let b0 = - 5
  let portc = 5
  portc = 5
  let dirsc = 3
  dirsc = 3
  let trisc = 3
  trisc = 3
  random w0
  lookdown b0, (1, "AB"), b1
  lookup b0, (1, 2), b1
