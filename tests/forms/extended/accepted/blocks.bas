; Conditions and if blocks, select and case, do and loop, for and next, exit.
l1:
  if b0 = 1 then
  elseif b0 < 2 and b1 > 3 then
  else if b0 <> 4 or b1 <= 5 then
  elseif b0 >= 6 then
  else
  endif
  if b0 = on and b1 = off then
    if b0 bit 1 set then
    end if
  elseif b0 bit 2 clear then
  else if b0 bit 3 set then
  elseif b1 = off then
  else if b1 = on then
  endif
  do
    if b0 != 1 or b1 =< 2 then exit
  loop
  if b0 => 1 then l1
  if b0 is 1 then goto l1
  if b0 = 1 then gosub l1
  select b0
  case 1
  case 2, 3
  case 4 to 5, 6
  case < 7
  case > 8
  case <> 9
  case = 10
  case <= 11
  case >= 12
  endselect
  select case b0
  case 1
  end select
  do
  loop
  do while b0 = 1 and b1 < 2 or b2 > 3
  loop until b0 = 1 and b1 = 2 or b2 = on
  do until b0 <> 1 or b1 = off and b2 = on
  loop while b0 <= 1 or b2 >= 3 and b1 = on
  do while b0 bit 1 set and b2 = off
    exit
  loop until b0 bit 3 clear or b1 = off
  do until b0 bit 1 clear
  loop while b0 bit 1 set
  for b0 = 1 to 10
  next
  for b0 = 1 to 10 step 2
  next b0
  for b0 = 10 to 1 step - 2
    exit
  next
  for b0 = 10 downto 1 step 2
  next
  for b0 = 10 downto 1
  next
