// Timing, power, clock, system and set-up statements of the extended
// generation: pauseus, sleep, doze, setfreq, calibfreq, the system commands,
// the peripheral set-up of command 31, servo, servopos and readowsn, and
// enabletime and disabletime, which this generation refuses after their
// simulation line. pause and wait are the shared ones (actions.h).
#include <cstdint>
#include <initializer_list>

#include "emitter/chain.h"
#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/statements.h"
#include "extended/actions.h"
#include "extended/notes.h"
#include "extended/profile.h"
#include "extended/register_access.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "frontend/refusals.h"

using leaf::T_CONST;

namespace ext {

namespace {

using stmt::command_code;
using stmt::emit_constant_operand;
using stmt::emit_token_as;
using stmt::sim_operand;
using stmt::sim_start;

constexpr int kLowCode = command_code(1);
constexpr int kSleepCode = command_code(29);
constexpr int kSetupCode = command_code(31);
constexpr int kSystemCode = command_code(44);
constexpr int kServoCode = command_code(55);
constexpr int kSetfreqCode = command_code(59);
constexpr int kOneWireSerialCode = command_code(61);

constexpr int kSleepBit = 0;
constexpr int kDozeBit = 1;

// calibfreq: the pause after it, and the base that a negative value is
// taken from (the register is the chip's).
constexpr int kCalibPause = 2;
constexpr int kCalibBase = 64;

// Sub-codes of the system command that every chip writes alike (the others
// are the chip's: SystemSubcodes).
constexpr int kSrSet = 8, kSrReset = 9;

// Units of the peripheral set-up command (2 bits).
constexpr int kUnitBits = 2;
constexpr int kUnitI2c = 0, kUnitSpi = 1, kUnitSerial = 2, kUnitTimer = 3;
constexpr int kHserOutDisable = 8;  // hsersetup mode bits whose notes the chip may have
constexpr int kHserInDisable = 16;
constexpr int64_t kAddressBit0 = 1;
// The form bits after a unit: the timer's preload or count, I2C's master or
// slave.
constexpr int kTimerPreload = 0, kTimerCount = 1;
constexpr int kI2cMaster = 0, kI2cSlave = 1;

// The servo command's form bits: servo (then whether a period follows) or servopos.
constexpr int kServoStart = 0, kServoPosition = 1;
constexpr int kNoPeriod = 0, kPeriod = 1;

// The operand field of the constant 0.
void zero() { emit_constant_operand(0); }

// Refused after its simulation line, which a simulation file keeps.
void refused_after_line(node *keyword, const char *mnemonic, const char *refusal) {
  sim_start(keyword, mnemonic);
  free_node(keyword);
  yyerror(refusal);
}

// sleep and doze: command 29, the period and the form bit.
void sleep_command(node *keyword, node *period, const char *mnemonic, int form) {
  sim_start(keyword, mnemonic);
  ass_convar(period);
  emit_token_as(keyword, kSleepCode);
  emit_convar(period);
  emit_bit(form);
}

// The pause after calibfreq, recorded for its statement's line.
void calib_pause() {
  stmt::command_at(current_line, stmt::kPauseCode);
  emit_constant_operand(kCalibPause);
}

// The system command and its sub-code: a constant operand field, or a field
// of `bits` bits.
void system_command(node *keyword, const char *mnemonic, int subcode, int bits = 0) {
  sim_start(keyword, mnemonic);
  emit_token_as(keyword, kSystemCode);
  if (bits > 0)
    emit_bits(subcode, bits);
  else
    emit_constant_operand(subcode);
}

// A system command whose sub-code is the chip's.
void chip_system_command(node *keyword, const char *mnemonic, int SystemSubcodes::*subcode) {
  const SystemSubcodes &codes = chip->system_subcodes;
  system_command(keyword, mnemonic, codes.*subcode, codes.bits);
}

// The head of the peripheral set-up command: the token and the first operand.
void setup_head(node *keyword, node *first) {
  emit_token_as(keyword, kSetupCode);
  emit_convar(first);
}

// The off form of a set-up statement: its fixed line, the head with 0 and
// the unit.
void setup_off(node *keyword, const char *line, int unit) {
  sim_start(keyword, line);
  emit_token_as(keyword, kSetupCode);
  zero();
  emit_bits(unit, kUnitBits);
}

// The simulation line of a set-up statement: the mnemonic, then each operand
// followed by a tab.
void setup_line(node *keyword, const char *mnemonic, std::initializer_list<node *> operands) {
  sim_start(keyword, mnemonic);
  for (node *operand : operands) {
    ass_convar(operand);
    ass_text("\t");
  }
}

// A constant I2C address with bit 0 set is a 7-bit address.
void check_i2c_address(const node *address) {
  if (address->tok == T_CONST && (address->value & kAddressBit0))
    yyerror("Please use full 8 bit slave address (with bit0 clear)");
}

// The timer's set-up: its line, the value, the unit and the form bit.
void timer_setup(node *keyword, node *value, const char *mnemonic, int form) {
  setup_line(keyword, mnemonic, {value});
  setup_head(keyword, value);
  emit_bits(kUnitTimer, kUnitBits);
  emit_bit(form);
}

// An I2C master set-up (hi2csetup master and i2cslave): the chip may refuse
// the address before the line and after it; then the address check and the
// fields.
void i2c_master(Act action, node *keyword, const char *mnemonic, node *address, node *speed,
                node *mode) {
  refuse_operand(action, Stage::Before, address);
  setup_line(keyword, mnemonic, {address, speed, mode});
  refuse_operand(action, Stage::AfterLine, address);
  check_i2c_address(address);
  setup_head(keyword, address);
  emit_bits(kUnitI2c, kUnitBits);
  emit_bit(kI2cMaster);
  emit_convar(speed);
  emit_convar(mode);
}

// A constant servo pin beyond the chip's last servo pin is refused (a chip
// without the refusal has no such test).
void check_servo_pin(const node *pin) {
  if (chip->servo_pin_refusal && pin->tok == T_CONST && static_cast<uint64_t>(pin->value) > static_cast<uint64_t>(chip->servo_last_pin))
    yyerror(chip->servo_pin_refusal);
}

void servo_line(node *keyword, node *pin, node *value) {
  sim_start(keyword, "\tservo\t");
  ass_convar(pin);
  sim_operand(value);
  check_servo_pin(pin);
}

// The servo command's token, pin, value and its form bit.
void servo_fields(node *keyword, node *pin, node *value, int form) {
  emit_token_as(keyword, kServoCode);
  emit_convar_pin(pin);
  emit_convar(value);
  emit_bit(form);
}

// servo P, off and servopos P, off: a low command on the pin.
void servo_off(node *keyword, node *pin) {
  sim_start(keyword, "\tlow\t");
  ass_convar(pin);
  check_servo_pin(pin);
  emit_token_as(keyword, kLowCode);
  emit_convar_pin(pin);
}

}  // namespace

// ---- Timing, power and clock ----

void c_pauseus(node *keyword, node *time) { stmt::operand_command(keyword, "\tpauseu\t", time); }

void c_sleep(node *keyword, node *period) {
  if (period->tok == T_CONST && period->value == 0) write_note(chip->notes.sleep_zero, keyword);
  sleep_command(keyword, period, "\tsleep\t", kSleepBit);
}

void c_doze(node *keyword, node *period) { sleep_command(keyword, period, "\tdoze\t", kDozeBit); }

void c_setfreq(node *keyword, node *freq) {
  if (freq->tok == T_CONST)
    for (size_t i = 0; i < chip->notes.setfreq_count; i++)
      if (freq->value == chip->notes.setfreq[i].value) write_note(chip->notes.setfreq[i].note, keyword);
  stmt::operand_command(keyword, "\tsetfreq\t", freq, kSetfreqCode);
}

// The value into the chip's calibration register, through its register
// write, then a pause of 2.
void c_calibfreq(node *keyword, node *value) {
  current_line = static_cast<int>(keyword->line);
  sim_start(keyword, "\tcalibfreq\t");
  ass_convar(value);
  register_write_head(keyword, chip->calib_register);
  emit_convar(value);
  register_access_end();
  calib_pause();
}

// 64 - value computed into the first bracket temporary, which is written
// into the calibration register; then a pause of 2.
void c_calibfreq_minus(node *keyword, node *value) {
  sim_start(keyword, "\tcalibfreq_1\t");
  ass_convar(value);
  current_line = static_cast<int>(keyword->line);
  int scratch = stmt::h_w0_code();
  stmt::chain_start(current_line, stmt::value_operand(kCalibBase), scratch, stmt::kOpLoad);
  stmt::chain_next(stmt::node_operand(value), stmt::kOpSub);
  stmt::chain_end();
  register_write_head(keyword, chip->calib_register);
  stmt::emit_operand(stmt::code_operand(scratch));
  register_access_end();
  calib_pause();
}

void c_enabletime(node *keyword) {
  refused_after_line(keyword, "\tenabletime", "'enabletime' command not supported by this chip!");
}

void c_disabletime(node *keyword) {
  refused_after_line(keyword, "\tdisabletime", "'disabletime' command not supported by this chip!");
}

// ---- System commands ----

void c_reconnect(node *keyword) { chip_system_command(keyword, "\treconnect\t", &SystemSubcodes::reconnect); }
void c_disconnect(node *keyword) { chip_system_command(keyword, "\tdisconnect\t", &SystemSubcodes::disconnect); }
void c_disablebod(node *keyword) { chip_system_command(keyword, "\tdisablebod", &SystemSubcodes::disablebod); }
void c_enablebod(node *keyword) { chip_system_command(keyword, "\tenablebod", &SystemSubcodes::enablebod); }

void c_srset(node *keyword) {
  write_note(chip->notes.srset, keyword);
  system_command(keyword, "\tsrset", kSrSet);
}

void c_srreset(node *keyword) {
  write_note(chip->notes.srreset, keyword);
  system_command(keyword, "\tsrreset", kSrReset);
}

// ---- Peripheral set-up ----

void c_settimer(node *keyword, node *value) {
  timer_setup(keyword, value, "\tsetuptimer\t", kTimerPreload);
}

void c_settimer_count(node *keyword, node *value) {
  timer_setup(keyword, value, "\tsetuptimercount\t", kTimerCount);
}

void c_settimer_off(node *keyword) {
  setup_off(keyword, "\tsetuptimer\t0\t", kUnitTimer);
  emit_bit(kTimerPreload);
}

// A constant mode with a pin-disable bit set gets the chip's note, at the
// mode's position, after the unit; a chip that has no such pin refuses the
// statement after the note. The chip may refuse other modes before the mode
// is written.
void c_hsersetup(node *keyword, node *baud, node *mode) {
  sim_start(keyword, "\tsetupserial\t");
  ass_convar(baud);
  sim_operand(mode);
  setup_head(keyword, baud);
  emit_bits(kUnitSerial, kUnitBits);
  if (mode->tok == T_CONST) {
    if (mode->value & kHserOutDisable) {
      write_note(chip->notes.hserout_disable, mode);
      refuse_if(chip->hserout_disable_refusal);
    }
    if (mode->value & kHserInDisable) {
      write_note(chip->notes.hserin_disable, mode);
      refuse_if(chip->hserin_disable_refusal);
    }
  }
  refuse_operand(Act::c_hsersetup, Stage::AfterToken, mode);
  emit_convar(mode);
}

void c_hsersetup_off(node *keyword) {
  setup_off(keyword, "\tsetupserial\t0\t0", kUnitSerial);
  zero();
}

void c_hspisetup(node *keyword, node *speed, node *mode) {
  sim_start(keyword, "\tsetupspi\t");
  ass_convar(speed);
  sim_operand(mode);
  ass_text("\t");
  setup_head(keyword, speed);
  emit_bits(kUnitSpi, kUnitBits);
  emit_convar(mode);
}

void c_hspisetup_off(node *keyword) {
  setup_off(keyword, "\tsetupspi\t0\t0", kUnitSpi);
  zero();
}

void c_hi2csetup_off(node *keyword) { setup_off(keyword, "\tsetupi2c\toff\t", kUnitI2c); }

// No address check in this form.
void c_hi2csetup_slave(node *keyword, node *address) {
  sim_start(keyword, "\tsetupi2c\tslave\t");
  ass_convar(address);
  setup_head(keyword, address);
  emit_bits(kUnitI2c, kUnitBits);
  emit_bit(kI2cSlave);
}

void c_hi2csetup_master(node *keyword, node *address, node *speed, node *mode) {
  i2c_master(Act::c_hi2csetup_master, keyword, "\tsetupi2c\tmaster\t", address, speed, mode);
}

void c_i2cslave(node *keyword, node *address, node *speed, node *mode) {
  i2c_master(Act::c_i2cslave, keyword, "\ti2cslave\t", address, speed, mode);
}

// ---- servo, servopos and readowsn ----

void c_servo(node *keyword, node *pin, node *value) {
  servo_line(keyword, pin, value);
  servo_fields(keyword, pin, value, kServoStart);
  emit_bit(kNoPeriod);
}

// The period is not shown in the simulation line.
void c_servo_preload(node *keyword, node *period, node *pin, node *value) {
  servo_line(keyword, pin, value);
  servo_fields(keyword, pin, value, kServoStart);
  emit_bit(kPeriod);
  emit_convar(period);
}

// The pin's value in decimal, also for a variable.
void c_servopos(node *keyword, node *pin, node *value) {
  sim_start(keyword, "\tservo\t");
  ass_const(pin);
  sim_operand(value);
  check_servo_pin(pin);
  servo_fields(keyword, pin, value, kServoPosition);
}

void c_servo_off(node *keyword, node *pin) { servo_off(keyword, pin); }

void c_servopos_off(node *keyword, node *pin) { servo_off(keyword, pin); }

void c_readowsn(node *keyword, node *pin) {
  refuse_operand(Act::c_readowsn, Stage::Before, pin);
  sim_start(keyword, "\treadowsn\t");
  ass_convar(pin);
  refuse_operand(Act::c_readowsn, Stage::AfterLine, pin);
  emit_token_as(keyword, kOneWireSerialCode);
  refuse_operand(Act::c_readowsn, Stage::AfterToken, pin);
  emit_convar_pin(pin);
}

}  // namespace ext
