; Conditions and blocks: if, elseif, else if, select and case, and every
; comparison operator in the plain and the inverted (elseif) conditions.
main:
  if b0 = 1 then
    high B.1
  elseif b0 <> 2 then
    high B.2
  elseif b0 <= 3 or b1 >= 4 then
    high B.3
  elseif b0 > 5 and b1 < 6 then
    high B.4
  elseif b2 = on then
    low B.4
  elseif b2 = off or b3 <> on and b4 <> off then
    low B.5
  else if b5 = b6 then
    low B.6
  else
    low B.7
  endif
  if b0 <> 1 and b1 <= 2 then
  end if
  if b0 >= 1 or b1 > 2 or b2 < b3 then
  endif
  if b0 = on then main
  if b0 = off then main
  if b0 > 3 then exit2
  if b0 < 3 then goto main
  if b0 = 3 then gosub sub1
  do
    if b1 = 1 then exit
  loop
  select b0
  case 1
    high B.1
  case 2, 3, b1
    high B.2
  case 4 to 6
    high B.3
  case > 7
  case <> 8
  case <= 9
  case >= 10
  case < 11
  case = 12
  else
    low B.1
  endselect
  select case b1
  case 1
  end select
exit2:
  end
sub1: return
