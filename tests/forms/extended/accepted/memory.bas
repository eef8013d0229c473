; Memory access and stack statements.
  peek 10, b0, word w1, b2
  peek 10, word w0, b1
  peeksfr 216, b0, b1
  peeksfr 166, word w0
  get 1023, b0, word w1
  get 1, word w0
  read 5, b0, b1
  read 9, word w1
  readtable 0, b0
  readtable 0, word w0, b1
  poke 10, b0, 7, word w1
  poke 10, word w0, 1
  pokesfr 100, 1, b0
  pokesfr 100, word w0
  put 1, b0, word w1
  put 1, word w0
  write 5, b0, 7
  write 5, word w1, b0
  push b0, "ab"
  pop b2, b3
  pushram
  pushram clear
  pushram_clr
  _backup_pop
  _backup_clr_pop
  popram
