// The infrared receive, keypad and i2c statements of the Q41 parts.
#include "chips/legacy/q41_serial.h"

#include <initializer_list>

#include "emitter/emitter.h"
#include "emitter/lists.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "legacy/notes.h"
#include "legacy/registers.h"

namespace {

using stmt::sim_start;

// The constants of the escape command that select these commands.
constexpr int kInfrain = 128;
constexpr int kKeyin = 129;
constexpr int kKeyled = 130;
constexpr int kReadi2c = 144;
constexpr int kWritei2c = 145;
constexpr int kI2cSetup = 146;  // i2cslave and hi2csetup i2cmaster
constexpr int kWritei2cBare = 161;
constexpr int kReadi2cBare = 162;

// The i2c forms without an address: the firmware's caveat.
constexpr char kReadi2cBareNote[] = "\n#FIRM 77 readi2c (no address) ";
constexpr char kWritei2cBareNote[] = "\n#FIRM 77 writei2c (no address) ";

constexpr int kListEnd = 0;  // after the closing bracket of an i2c list
// A constant slave address is the full 8-bit address, its bit 0 clear.
constexpr int kAddressBit0 = 1;

// An i2c statement with an address: its line (the mnemonic and the
// address), the escape command and the address's operand field.
void i2c_head(node *keyword, const char *mnemonic, int function, node *address) {
  stmt::sim_operands(keyword, mnemonic, {address});
  leg::selected_operands(keyword, function, {address});
}

// An i2c statement without an address: its line, the note, the escape command.
void i2c_bare_head(node *keyword, const char *mnemonic, const char *note, int function) {
  sim_start(keyword, mnemonic);
  leg::firmware_note_at(note, keyword);
  leg::selected_command(keyword, function);
}

void list_end(node *closing) {
  free_node(closing);
  emit_bit(kListEnd);
}

// i2cslave and hi2csetup i2cmaster: the address check, the line (each
// operand followed by a tab), the escape command and the three operands.
void i2c_setup(node *keyword, node *address, node *speed, node *mode) {
  if (address->tok == leaf::T_CONST && (address->value & kAddressBit0))
    yyerror("Please use full 8 bit slave address (with bit0 clear)");
  sim_start(keyword, "\ti2cslave\t");
  for (node *operand : {address, speed, mode}) {
    ass_convar(operand);
    ass_text("\t");
  }
  leg::selected_operands(keyword, kI2cSetup, {address, speed, mode});
}

}  // namespace

node *q41_infrain(node **v) {
  sim_start(v[0], "\tinfrain");
  leg::selected_command(v[0], kInfrain);
  return nullptr;
}

node *q41_keyin(node **v) {
  sim_start(v[0], "\tkeyin");
  leg::selected_command(v[0], kKeyin);
  return nullptr;
}

node *q41_keyled(node **v) {
  stmt::sim_operands(v[0], "\tkeyled\t", {v[1]});
  leg::selected_operands(v[0], kKeyled, {v[1]});
  return nullptr;
}

node *q41_readi2c_head(node **v) {
  stmt::release_tokens({v[2], v[3]});
  i2c_head(v[0], "\treadi2c\t", kReadi2c, v[1]);
  return nullptr;
}

node *q41_i2c_end(node **v) {
  list_end(v[6]);
  return nullptr;
}

node *q41_readi2c_bare_head(node **v) {
  free_node(v[1]);
  i2c_bare_head(v[0], "\treadi2c_1\t", kReadi2cBareNote, kReadi2cBare);
  return nullptr;
}

node *q41_i2c_bare_end(node **v) {
  list_end(v[4]);
  return nullptr;
}

node *q41_writei2c_head(node **v) {
  stmt::release_tokens({v[2], v[3]});
  i2c_head(v[0], "\twritei2c\t", kWritei2c, v[1]);
  return nullptr;
}

node *q41_writei2c_bare_head(node **v) {
  free_node(v[1]);
  i2c_bare_head(v[0], "\twritei2c_1\t", kWritei2cBareNote, kWritei2cBare);
  return nullptr;
}

node *q41_i2cin_item(node **v) {
  stmt::i2cin_item(v[0]);
  return nullptr;
}

node *q41_i2cslave(node **v) {
  stmt::release_tokens({v[2], v[4]});
  i2c_setup(v[0], v[1], v[3], v[5]);
  return nullptr;
}

node *q41_hi2csetup_master(node **v) {
  stmt::release_tokens({v[1], v[2], v[4], v[6]});
  i2c_setup(v[0], v[3], v[5], v[7]);
  return nullptr;
}
