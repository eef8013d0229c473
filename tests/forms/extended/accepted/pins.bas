; Interrupts and pins.
  setint off
  setint 1, 1
  setint 1, 1, a
  setint 1, 1, b
  setint 1, 1, c
  setint 1, 1, d
  setint and 1, 1
  setint and 1, 1, a
  setint and 1, 1, b
  setint and 1, 1, c
  setint and 1, 1, d
  setint not b0, 1
  setint not 1, 1, a
  setint not 1, 1, b
  setint not 1, 1, c
  setint not 1, 1, d
  setint or 1, b1
  setint or 1, 1, a
  setint or 1, 1, b
  setint or 1, 1, c
  setint or 1, 1, d
  setintflags off
  setintflags 1, 2
  setintflags and 1, 2
  setintflags not 1, 2
  setintflags or 1, 2
  high B.1
  high B.1, B.2, b0
  high portb B.1, B.2
  switch on B.3
  switchon B.3, B.4
  switch off B.3, B.4
  switchoff B.5
  low B.1, B.2
  low portb B.1
  input C.1, A.4
  output B.1, B.2
  toggle B.1, B.2
  reverse C.1, C.2
  forward a
  backward a
  halt a
  forward b
  backward b
  halt b
interrupt: return
