; Bus commands.
  hi2csetup i2cmaster, 160, i2cslow, i2cbyte
  readi2c 0, (b1, b2)
  readi2c (b1)
  writei2c 0, (b1, 2, "AB")
  writei2c ("A", b1)
  hi2csetup off
  i2cslave 160, i2cfast, i2cword
  readowsn C.2
