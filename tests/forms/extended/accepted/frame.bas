; The program frame: labels, statement lists, flow, directives, symbols and
; the eeprom and table lists.
start:

  { high 1 }
  high 1 high 2
  high 1 : high 2
  goto start
  goto later
  gosub sub1
  call later
  return
  stop
  end
  reset
  run 1
  button B.1, 1, 200, 10, b0, 1, start
  branch b0, (start, later, sub1)
  on b0 goto start, later
  on b0 gosub sub1, later
  #slotfile 1, "slot"
  #flowcell 1, 2
  #flowline 1, 2
  #flowbreak 1, 2
  #flowbreak
  #asmstring "asm"
  #title "title"
  #simspeed 5
  #simtask 0
  #terminal 4800
  #terminal off
  debug
  debug b0
  symbol ONE = 1
  symbol TWO = ONE + 1
  eeprom (1, "ab")
  eeprom 10, (1, 2)
  data 20, ("xy")
  table (1, "ab")
  table 10, (3, "cd")
later:
sub1: return
