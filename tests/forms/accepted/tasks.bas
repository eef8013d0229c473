; Tasks and interrupts: every setint form this chip takes.
start0:
  run 1
  resume 2
  suspend 1
  restart 3
  setint 2, 2
  setint and 2, 3
  setint and 2, 3, c
  setint or 1, 3
  setint or 1, 3, c
  setint 4, 4, c
  setint not 2, 2
  setint not 2, 2, c
  setint off
  end
start1:
start2:
start3:
  end
interrupt:
  return
