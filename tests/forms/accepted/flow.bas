; Program structure and flow: lines, labels, separators, jumps and calls,
; the symbol directive and the directives for the simulator.
#slotfile 1, "other.bas"
#flowcell 3, 4
#flowline 5, 6
#flowbreak 7, 8
#flowbreak
#title "forms"
#asmstring "a b"
#simspeed 50
#simtask 7
#simtask all
#terminal 4800
#terminal off
symbol LED = B.1
symbol TWICE = 2 * 3

main:
start: high LED
  pause 10 : low LED : pause TWICE
  high B.2 low B.2
  { toggle B.3 }
  goto start
  gosub sub1
  call sub2
  branch b0, (main, start, sub1)
  on b1 goto main
  on b2 goto main, start
  on b3 gosub sub1
  on b4 gosub sub1, sub2
  button C.1, 1, 200, 10, b2, 1, main
  button B.3, b1, 200, 10, b2, 0, start
  end
  reset
  stop

sub1: return
sub2:
  return
