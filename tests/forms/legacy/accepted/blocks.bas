' Conditions and blocks: every comparison, and and or chains, on and off,
' the forms of then, elseif and else if (port C too), select and case.
  if b0 = 1 then
  elseif b0 <> 2 or b1 = 3 then
  elseif b0 <= 3 and b1 = on then
  else if b0 >= 3 then
  elseif b0 > 3 or b1 < 2 then
  elseif b0 = off then
  elseif portc pin1 = 1 then
  else if portc pin2 = 1 then
  else
  endif
  if b0 > 1 and b1 < 2 or b2 = on then
  end if
  if b0 = off then
  endif
  if b0 <> 1 and b1 <= 2 or b2 >= 3 then
  endif
  if portc pin1 = 1 then
  endif
  if b0 = 1 then done
  if b0 = 1 then goto done
  if b0 = 1 then gosub sub1
  select b0
  case 1
  case > 2
  case 3, 4
  case 5 to 6
  else
  endselect
  select case b1
  case 1
  end select
done:
  end
sub1: return
