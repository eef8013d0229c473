; Timing, analogue, register, system and set-up statements.
  pause 100
  pauseus w1
  wait 65
  sleep 0
  doze 1
  setfreq k31
  calibfreq 3
  calibfreq - b1
  readadc B.1, b0
  readadc10 S.3, w0
  calibadc b0
  calibadc10 w0
  readdac b0
  readdac10 w0
  touch B.1, b0
  touch [7], B.1, b0
  touch16 C.2, w0
  touch10 [b1], 3, w0
  adcconfig 3
  fvrsetup 4
  fvrsetup off
  daclevel 5
  dacsetup 6
  dacsetup off
  srlatch 1, 2
  srlatch off
  pullup 7
  pullup 7, b
  pullup on
  pullup off
  booti2c 1
  hintsetup 2
  tmr3setup 3
  readrevision b0
  readfirmware b1
  readsilicon b2
  compsetup 1, 2
  reconnect
  disconnect
  disablebod
  enablebod
  srset
  srreset
  settimer 3
  settimer count 4
  settimer off
  hsersetup 10, 24
  hsersetup off
  hspisetup 1, 2
  hspisetup off
  hi2csetup off
  hi2csetup i2cslave, 161
  hi2csetup i2cmaster, 160, i2cfast, i2cbyte
  i2cslave 160, i2cfast, i2cbyte
  slavei2c 160, i2cfast, i2cbyte
  servo 7, 150
  servo b0, off
  servo [500], 1, 150
  servopos b1, 100
  servopos 2, off
  readowsn C.1
