' The directives that write only notes, and the symbol definitions.
#title "Hi"
#asmstring "xy"
#flowcell 1, 2
#flowline 1, 2
#flowbreak 1, 2
#flowbreak
#simspeed 5
#terminal 5
#terminal off
symbol a1 = 5
symbol a2 = a1 + 1
