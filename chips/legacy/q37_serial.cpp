// The i2c forms without an address on the Q37 builds: the line, the note on
// this part's firmware and the escape command; the list and its end are the
// Q41 builds' (chips/legacy/q41_serial.h).
#include "chips/legacy/q37_serial.h"

#include "emitter/statements.h"
#include "frontend/node.h"
#include "legacy/notes.h"
#include "legacy/registers.h"

namespace {

constexpr int kWritei2cBare = 135;
constexpr int kReadi2cBare = 148;

constexpr char kReadi2cBareNote[] = "\n#FIRM 86 readi2c (no address) ";
constexpr char kWritei2cBareNote[] = "\n#FIRM 86 writei2c (no address) ";

// The opening bracket is released; the line, the note, the escape command.
void bare_head(node **v, const char *mnemonic, const char *note, int function) {
  free_node(v[1]);
  stmt::sim_start(v[0], mnemonic);
  leg::firmware_note_at(note, v[0]);
  leg::selected_command(v[0], function);
}

}  // namespace

node *q37_readi2c_bare_head(node **v) {
  bare_head(v, "\treadi2c_1\t", kReadi2cBareNote, kReadi2cBare);
  return nullptr;
}

node *q37_writei2c_bare_head(node **v) {
  bare_head(v, "\twritei2c_1\t", kWritei2cBareNote, kWritei2cBare);
  return nullptr;
}
