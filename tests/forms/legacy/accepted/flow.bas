' Frame and flow: labels alone on their line, braces, statement lists with
' and without ':', jumps, calls, the interrupt statements and the button.
{
}
start:

  branch b0, (start, other)
  on b0 goto start, other
  on b0 gosub sub1, sub2
  gosub sub1
  call sub2
  setint 1, 1
  setint and 2, 2
  setint off
  high 1 : low 2
  high 1 low 2
  button 1, 2, 3, 4, b0, 5, other
  goto other
other:
  stop
  end
sub1: return
sub2: return
interrupt: return
