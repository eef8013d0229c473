' Data and memory: eeprom with and without an address (and its other
' name), peek, poke, read and write in byte, word and list forms.
  eeprom 10, (1, "AB")
  eeprom (2)
  data (3)
  peek 80, b0, b1, word w1
  peek 80, word w1, b0
  poke b3, 1, word w2
  poke 80, word w1, 5
  read 1, b0, word w1
  read b5, word w1
  write 1, b0, word w2
  write b4, word w1, b0
