' Loops: every for form, next with and without its variable, do and loop
' with their conditions and chains, and exit.
  for b0 = 1 to 2 : next
  for b0 = 1 to 10 step 2 : next b0
  for b0 = 10 to 1 step - 1 : next
  for b0 = 10 downto 1 step 2 : next
  for b0 = 10 downto 1 : next
  do : loop
  do while b0 = 1 or b1 = on and b2 = off : loop
  do until b0 = 1 and b1 = on or b2 = off : loop
  do : loop while b0 = 1 and b1 = 2 or b2 = 3
  do : loop until b0 = 1 or b1 = 2 and b2 = 3
  do
    if b0 = 1 then exit
    exit
  loop
