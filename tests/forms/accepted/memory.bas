; Memory access, data and table directives, lookup and lookdown.
  peek 80, b0
  peek 80, b0, word w1, b4
  peek 80, word w1
  peek b1, word w1, b5
  peeksfr 12, b0, b1
  peeksfr 12, word w1
  _peek 5, b0
  _poke 5, b0
  poke 80, b0
  poke 80, 7, word w1, b4
  poke 80, word w1
  poke b1, word w1, 3
  pokesfr 12, 1, b2
  pokesfr 12, word w1
  read 0, b0, word w1
  read 0, word w1, b4
  write 0, b0, word w1, 5
  write 0, word w1
  readtable 0, b0, b1
  readtable 0, word w1
  tablecopy 0, 10
  random w1
  eeprom (1, "AB")
  data 10, ("AB", 0, 3)
  table ("AB", 1)
  table 20, (1, "CD")
  lookup b0, (10, b1, "AB"), b2
  lookdown b1, ("A", 5), b5
