; Pins, timing and power.
  high B.1
  high B.1, B.2, C.1
  switch on B.3
  switch on B.3, B.4
  switch off B.3, B.4
  switch off B.5
  low B.1, B.2
  toggle B.1, B.2
  input C.1, C.2
  output B.1, B.2
  reverse C.1, C.2
  forward a
  backward a
  halt a
  forward b
  backward b
  halt b
  pause 100
  pause_int b0
  wait 2
  pauseus 10
  pulsout B.1, 100
  pulsin C.1, 1, w1
  count C.1, 100, w1
  sleep 1
  nap 4
  setfreq m8
  calibfreq 3
  calibfreq - 3
  enablebod
  disablebod
  disconnect
  reconnect
  pullup 1, b
  pullup 255
  pullup on
  pullup off
  srlatch 1, 2
  srlatch off
  srset
  srreset
  enabletime
  disabletime
  _sticky_task on
  _sticky_task off
  debug
  debug b1
