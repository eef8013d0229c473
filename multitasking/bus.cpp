// Bus commands (i2c, one-wire) and the data lists i2c_list and i2cin_list.
// The list statements write their head when the '(' has been read, each
// element as it is read, and the closing 0 bit at their end.
#include "multitasking/bus.h"

#include <cstdint>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "multitasking/commands.h"
#include "multitasking/notes.h"
#include "multitasking/profile.h"
#include "multitasking/simline.h"
#include "multitasking/state.h"

using leaf::T_CONST;

namespace mt {

namespace {

constexpr int kSubReadowsn = 5;
constexpr int kSubReadi2c = 8;
constexpr int kSubWritei2c = 9;
constexpr int kSubSetup = 10;

// A byte for a string constant without bytes: the scanner turns "" into the
// constant 0, so an empty string stands for that byte here too.

// hi2csetup i2cmaster and i2cslave: the same layout, different texts.
void i2c_setup(node *keyword, node *address, node *speed, node *mode, const char *head,
               const char *workaround) {
  note_2c(keyword);
  if (mode->value != 0 && chip->q55_notes) {
    firmware_text("\n#FIRM 2B i2c word mode not supported by this firmware version, ");
    note_at(keyword, workaround);
  }
  if (address->tok == T_CONST && (address->value & 1))
    yyerror("Please use full 8 bit slave address (with bit0 clear)");
  sim_start(keyword, head);
  for (node *operand : {address, speed, mode}) {
    ass_convar(operand);
    ass_text("\t");
  }
  write_escape(keyword, kSubSetup);
  emit_convar(address);
  emit_bits(0, chip->i2c_setup_gap_bits);
  emit_convar(speed);
  emit_convar(mode);
}

// The 2C note and the simulation line of readi2c and writei2c: the mnemonic
// and the location, or the mnemonic of the form without one.
void i2c_head_line(node *keyword, node *location, const char *with_location,
                   const char *without) {
  note_2c(keyword);
  ass_line(keyword);
  if (location) {
    ass_text(with_location);
    ass_convar(location);
  } else {
    ass_text(without);
  }
}

// The pin that the input-pin operand will write for a constant, or -1 when
// it is a variable or the operand check refuses it anyway.
int input_pin_written(const node *pin) {
  if (pin->tok != T_CONST) return -1;
  uint64_t v = static_cast<uint64_t>(pin->value);
  if (v >= kPinNumbers) return -1;
  if (emit_chip->pin_operand) return static_cast<int>(v);
  const PinCheck &check = emit_chip->pin_checks[PIN_IN];
  const PinOutcome &outcome = pin->sp ? check.named[v] : check.bare[v];
  return outcome.refusal ? -1 : outcome.pin;
}

}  // namespace

void readi2c_head(node *keyword, node *location) {
  list_owner = LIST_READI2C;
  i2c_head_line(keyword, location, "\treadi2c\t", "\treadi2c_1\t");
  write_escape(keyword, kSubReadi2c);
  emit_bit(location ? 1 : 0);
  if (location) emit_convar(location);
}

// The location is written like a first element of the value list.
void writei2c_head(node *keyword, node *location) {
  list_owner = LIST_WRITEI2C;
  i2c_head_line(keyword, location, "\twritei2c\t", "\twritei2c_1\t");
  write_escape(keyword, kSubWritei2c);
  if (location) {
    emit_convar(location);
    emit_bit(1);
  }
}

void i2c_prefix_refused() { missing_action("i2c_prefix_refused"); }

void i2c_list_end() {
  emit_bit(0);
  list_owner = LIST_NONE;
}

void c_hi2csetup_off(node *keyword, node *off) {
  free_node(off);
  note_2c(keyword);
  sim_start(keyword, "\tsetupi2c\toff\t");
  write_escape(keyword, kSubSetup);
  emit_constant_operand(0);
  emit_bit(0);
}

void c_hi2csetup_master(node *keyword, node *address, node *speed, node *mode) {
  i2c_setup(keyword, address, speed, mode, "\tsetupi2c\tmaster\t", " please see the workaround in firmware.txt ");
}

void c_i2cslave(node *keyword, node *address, node *speed, node *mode) {
  i2c_setup(keyword, address, speed, mode, "\ti2cslave\t", "please see the workaround in firmware.txt ");
}

void c_hi2csetup_slave_refused() { missing_action("c_hi2csetup_slave_refused"); }

// Pins that cannot carry the one-wire bus. A constant is tested as it
// stands and as the input operand will write it, so a bare number mapped
// onto such a pin is refused as well, and so is such a pin that the input
// operand would refuse with a message of its own.
void c_readowsn(node *keyword, node *pin) {
  note_2c(keyword);
  sim_start(keyword, "\treadowsn\t");
  int written = input_pin_written(pin);
  for (size_t i = 0; i < chip->pins.one_wire_count; i++) {
    int refused = chip->pins.one_wire[i].pin;
    if ((pin->tok == T_CONST && pin->value == refused) || written == refused) yyerror(chip->pins.one_wire[i].message);
  }
  write_escape(keyword, kSubReadowsn);
  emit_convar_pin_in(pin);
}

void hspiout_refused() { missing_action("hspiout_refused"); }
void hspiin_refused() { missing_action("hspiin_refused"); }
void owout_refused() { missing_action("owout_refused"); }
void owin_refused() { missing_action("owin_refused"); }
void uniout_refused() { missing_action("uniout_refused"); }
void uniin_refused() { missing_action("uniin_refused"); }
void shiftout_refused() { missing_action("shiftout_refused"); }
void shiftin_refused() { missing_action("shiftin_refused"); }
void hspisetup_refused() { missing_action("hspisetup_refused"); }
void resetowclk_refused() { missing_action("resetowclk_refused"); }
void readowclk_refused() { missing_action("readowclk_refused"); }
void booti2c_refused() { missing_action("booti2c_refused"); }

}  // namespace mt
