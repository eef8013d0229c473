// The serial, infrared and i2c statements of the Q37 builds: the Q41
// builds' statements (chips/legacy/q41_serial.h), except that sertxd keeps an
// escape constant of its own and infrain2 the master's, each firmware note
// names this part's firmware, and the i2c forms without an address take
// their own escape constants.
#pragma once
#include "legacy/profile.h"

struct node;

// sertxd takes the escape command's constant 133; infrain2 keeps the
// master's 149 and writes a note of this part's firmware; serin and serout
// write none of the master part's notes (as on the Q41 builds).
constexpr void q37_serial_values(leg::StatementProfile &s) {
  constexpr int kSertxd = 133;
  s.escape.sertxd = kSertxd;
  s.escape.infrain2 = leg::kInfrain2Function;
  s.notes.infrain2 = "\n#FIRM 84 infrain2 ";
}

node *q37_readi2c_bare_head(node **v);   // after T_I2CREAD '('
node *q37_writei2c_bare_head(node **v);  // after T_I2CWRITE '('
