; Bracketed maths.
  lett b0 = b1 + b2
  lett b1 = (b2 + 3) * b4
  lett b0 = (b1)
