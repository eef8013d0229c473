; Loops: every for form, next with and without its variable, and do ...
; loop with each kind of condition and connector at both ends.
  for b0 = 1 to 10
  next b0
  for b1 = b2 to 20 step 2
  next
  for b1 = 20 to 1 step -1
  next b1
  for w1 = 20 downto 1 step 3
  next
  for b3 = 9 downto b4
    if b3 = 2 then exit
  next
  do
    exit
  loop
  do while b0 = 1
  loop
  do while b0 <> 1 or b1 <= 2 or b2 >= 3 and b3 > 4 and b4 < 5
  loop
  do while b0 = on or b1 = off and b2 <> on or b3 <> off
  loop
  do until b0 = 1
  loop
  do until b0 <> 1 and b1 <= 2 and b2 >= 3 or b3 > 4 or b4 < 5
  loop
  do until b0 = on and b1 = off or b2 <> on or b3 <> off
  loop
  do
  loop while b0 = 1 and b1 = on and b2 = off or b3 <> 4
  do
  loop until b0 = 1 or b1 = on or b2 = off and b3 <> 4 and b4 <> on
  do
  loop until b0 > 2 and b5 < off
