' Pin commands with their lists, timing, analogue inputs, pulses and sensors.
  high 1, 2
  high portb 1
  high portc 4, 5
  switch on 1, 2
  switch off 1
  low 1, b0
  low portb 2
  low portc 3
  toggle 1
  pause 10
  wait 1
  nap 1
  sleep 1
  setfreq 1
  calibfreq 1
  calibfreq - 1
  readoutputs b0
  disablebod
  enablebod
  disconnect
  reconnect
  readadc 1, b0
  readadc10 1, w0
  pulsin 1, 1, w0
  pulsout 1, 100
  count 1, 100, w0
  readtemp 1, b0
  readtemp12 1, w0
  readowsn 1
