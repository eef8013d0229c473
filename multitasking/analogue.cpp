// Analogue and sensor commands. Most of them have no command of their own:
// they are written as reads of an analogue channel, register and memory
// writes and expression chains through the scratch word.
#include "multitasking/analogue.h"

#include <cstdint>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "multitasking/commands.h"
#include "multitasking/profile.h"
#include "multitasking/notes.h"
#include "multitasking/simline.h"
#include "multitasking/state.h"

namespace mt {

namespace {

constexpr int kTouch16 = command_code(2);
constexpr int kReadadc = command_code(7);
constexpr int kPulsin = command_code(9);
constexpr int kReadtemp = command_code(17);

constexpr int kTouchConfig = 9;
constexpr int kTouchThreshold = 4000;
constexpr int kFvrRegister = 87;
constexpr int kDacSetupRegister = 88;
constexpr int kDacLevelRegister = 89;
constexpr int kSrLatchRegister1 = 90;
constexpr int kSrLatchRegister2 = 91;
constexpr int kCalibChannel = 31;
constexpr int kDacChannel = 30;
constexpr int kTempChannel = 29;
constexpr int kTempSelectRegister = 61;
constexpr int kTempSelectValue = 117;
constexpr int kFvrTempBits = 48;  // bits 4 and 5 of register 87
constexpr int kFvrTempClear = 207;

// Conversion of the internal temperature reading for one supply voltage.
struct Supply {
  int value;    // the supply constant
  int range;    // range bit of the reading
  bool raw;     // the reading goes straight into the variable
  int offset;   // A: subtracted after the user's offset
  int divisor;  // D: divides the reading times 64
};

constexpr Supply kSupplies[] = {
    {0, 1, true, 0, 0},      {1, 0, true, 0, 0},      {30, 1, false, 610, 57},
    {33, 1, false, 647, 53}, {35, 1, false, 669, 49}, {40, 0, false, 403, 86},
    {45, 0, false, 472, 77}, {50, 0, false, 527, 69},
};

const Supply *find_supply(int64_t value) {
  for (const Supply &s : kSupplies)
    if (s.value == value) return &s;
  return nullptr;
}

// A read of a fixed analogue channel into a variable.
void read_channel(node *keyword, node *var, const char *mnemonic, int channel, int wide) {
  sim_start(keyword, mnemonic);
  ass_var(var);
  emit_token_as(keyword, kReadadc);
  emit_constant_operand(channel);
  emit_bit(wide);
  emit_var(var);
}

void read_pin(node *keyword, node *pin, node *var, const char *mnemonic, int wide) {
  sim_start(keyword, mnemonic);
  emit_token_as(keyword, kReadadc);
  emit_convar_pin_adc(pin);
  sim_var(var);
  emit_bit(wide);
  emit_var(var);
}

void register_statement(node *keyword, node *value, const char *mnemonic, int reg) {
  stmt::register_statement(keyword, mnemonic, kRegisterCode, reg, value);
}

void register_off(node *keyword, node *off, const char *text, int reg) {
  free_node(off);
  sim_start(keyword, text);
  register_write(keyword, reg, value_operand(0));
}

// The echo pin of ultra and the pin of readtemp: the chip's sensor refusals.
void refuse_sensor_pin(const node *pin) {
  if (pin->tok != leaf::T_CONST) return;
  for (size_t i = 0; i < chip->pins.sensor_count; i++)
    if (pin->value == chip->pins.sensor[i].pin) yyerror(chip->pins.sensor[i].message);
}

void read_temp(node *keyword, node *pin, node *var, const char *mnemonic, int wide) {
  refuse_sensor_pin(pin);
  sim_start(keyword, mnemonic);
  emit_token_as(keyword, kReadtemp);
  emit_convar_pin_in(pin);
  sim_var(var);
  emit_bit(wide);
  emit_var(var);
}

// A pin written as it stands, without pin checks or mapping; a variable
// must be a defined name.
void raw_pin(node *pin) {
  if (pin->tok == leaf::T_VAR && pin->sp && (pin->sp->flags & F_UNDEF)) yyerror("Unknown symbol\n");
  emit_operand(kept_operand(pin));
}

// A reading that went into the scratch word (its destination code is
// written here) is scaled into var: a chain var = scratch opens, recorded
// at current_line; its further operations follow.
void scale_from_scratch(node *var) {
  int scratch = h_w0_code();
  emit_var_code(scratch);
  chain_start(current_line, code_operand(scratch), var, kOpLoad);
  free_node(var);
}

// Scratch word = pulsin echo; var = scratch max 1479 * 10 / 58.
void ultra_measure(node *keyword, node *echo, node *var) {
  command_at(current_line, kPulsin);
  emit_convar_pin_in(echo);
  sim_var(var);
  emit_constant_operand(1);
  scale_from_scratch(var);
  free_node(keyword);
  chain_next(value_operand(1479), kOpMax);
  chain_next(value_operand(10), kOpMul);
  chain_next(value_operand(58), kOpDiv);
  chain_end();
}

// Register 87's temperature bits: set before the reading, cleared after.
void fvr_temp_bits_on() {
  int scratch = h_w0_code();
  register_write(current_line, kTempSelectRegister, value_operand(kTempSelectValue));
  register_read(current_line, kFvrRegister, scratch);
  chain_start(current_line, value_operand(kFvrTempBits), scratch, kOpOr);
  chain_end();
  register_write(current_line, kFvrRegister, code_operand(scratch));
}

void fvr_temp_bits_off() {
  int scratch = h_w0_code();
  chain_start(current_line, value_operand(kFvrTempClear), scratch, kOpAnd);
  chain_end();
  register_write(current_line, kFvrRegister, code_operand(scratch));
}

}  // namespace

void c_readadc(node *keyword, node *pin, node *var) {
  read_pin(keyword, pin, var, "\treadadc\t", 0);
}

void c_readadc10(node *keyword, node *pin, node *var) {
  read_pin(keyword, pin, var, "\treadadc10\t", 1);
}

void c_touch16(node *keyword, node *pin, node *var) {
  sim_start(keyword, "\ttouch16\t");
  emit_token(keyword);
  emit_convar_pin_adc(pin);
  ass_text("\t9");
  sim_var(var);
  emit_constant_operand(kTouchConfig);
  emit_var(var);
}

void c_touch16_config(node *keyword, node *config, node *pin, node *var) {
  sim_start(keyword, "\ttouch16\t");
  emit_token(keyword);
  emit_convar_pin_adc(pin);
  sim_operand(config);
  sim_var(var);
  emit_convar(config);
  emit_var(var);
}

void c_calibadc10(node *keyword, node *var) {
  read_channel(keyword, var, "\tcalibadc10\t", kCalibChannel, 1);
}
void c_calibadc(node *keyword, node *var) {
  read_channel(keyword, var, "\tcalibadc\t", kCalibChannel, 0);
}
void c_readdac10(node *keyword, node *var) {
  read_channel(keyword, var, "\treaddac10\t", kDacChannel, 1);
}
void c_readdac(node *keyword, node *var) {
  read_channel(keyword, var, "\treaddac\t", kDacChannel, 0);
}

void c_readtemp(node *keyword, node *pin, node *var) {
  read_temp(keyword, pin, var, "\treadtemp\t", 0);
}
void c_readtemp12(node *keyword, node *pin, node *var) {
  read_temp(keyword, pin, var, "\treadtemp12\t", 1);
}

// A memory write of the value at the ADC configuration address.
void c_adcconfig(node *keyword, node *value) {
  sim_start(keyword, "\tadcconfig\t");
  ass_convar(value);
  poke_write(keyword->line, chip->adcconfig_address, node_operand(value));
  free_node(keyword);
}

void c_fvrsetup(node *keyword, node *value) {
  register_statement(keyword, value, "\tfvrsetup\t", kFvrRegister);
}
void c_fvrsetup_off(node *keyword, node *off) {
  register_off(keyword, off, "\tfvrsetup\t0", kFvrRegister);
}
void c_daclevel(node *keyword, node *value) {
  register_statement(keyword, value, "\tdaclevel\t", kDacLevelRegister);
}
void c_dacsetup(node *keyword, node *value) {
  register_statement(keyword, value, "\tdacsetup\t", kDacSetupRegister);
}
void c_dacsetup_off(node *keyword, node *off) {
  register_off(keyword, off, "\tDACSETUP\t0", kDacSetupRegister);
}

// Two register writes; the second records no line of its own.
void c_srlatch(node *keyword, node *first, node *second) {
  sim_start(keyword, "\tsrlatch\t");
  ass_convar(first);
  sim_operand(second);
  register_write(keyword, kSrLatchRegister1, node_operand(first));
  emit_bits(kRegisterCode, emit_chip->token_bits);
  register_write_fields(kSrLatchRegister2, node_operand(second));
}

void c_srlatch_off(node *keyword, node *off) {
  register_off(keyword, off, "\tsrlatch\t0\t0", kSrLatchRegister1);
}

void c_srset(node *keyword) {
  sim_start(keyword, "\tsrset");
  write_command13(keyword, 4);
}

void c_srreset(node *keyword) {
  sim_start(keyword, "\tsrreset");
  write_command13(keyword, 5);
}

// A touch16 reading into the scratch word, scaled into the variable:
// var = scratch min K - K / 10 max 255, with the task kept sticky.
void c_touch(node *keyword, node *pin, node *var, node *threshold) {
  current_line = static_cast<int>(keyword->line);
  sim_start(keyword, "\ttouch\t");
  sticky_task(current_line, 1);
  emit_token_as(keyword, kTouch16);
  emit_convar_pin_adc(pin);
  ass_text("\t9");
  sim_var(var);
  emit_constant_operand(kTouchConfig);
  scale_from_scratch(var);
  Operand k = threshold ? kept_operand(threshold) : value_operand(kTouchThreshold);
  chain_next(k, kOpMin);
  chain_next(k, kOpSub);
  free_node(threshold);
  chain_next(value_operand(10), kOpDiv);
  chain_next(value_operand(255), kOpMax);
  chain_end();
  sticky_task(current_line, 0);
}

// The reading of channel 29 with register 87's temperature bits set, then
// (for a converted supply) var = (reading +/- offset - A) * 64 / D. A
// converted reading leaves the scratch word, so register 87 is read again
// before its bits are cleared: the register gets its own value back, never
// the reading.
void c_readinternaltemp(node *keyword, node *supply, node *offset, node *var, bool take) {
  note_q55(keyword, "readinternaltemp");
  sim_start(keyword, "\treadinternaltemp\t");
  ass_var(var);
  ass_text("\t");
  ass_const(supply);
  ass_text(take ? "\ttake\t" : "\tplus\t");
  ass_convar(offset);
  current_line = static_cast<int>(keyword->line);
  fvr_temp_bits_on();
  emit_token_as(keyword, kReadadc);
  emit_constant_operand(kTempChannel);
  const Supply *s = find_supply(supply->value);
  if (!s)
    yyerror("supply voltage cannot be converted, use IT_RAW_H or IT_RAW_L and convert manually!");
  free_node(supply);
  emit_bit(s->range);
  emit_bit(1);
  if (s->raw) {
    emit_var(var);
    free_node(offset);
  } else {
    scale_from_scratch(var);
    chain_next(node_operand(offset), take ? kOpSub : kOpAdd);
    chain_next(value_operand(s->offset), kOpSub);
    chain_next(value_operand(64), kOpMul);
    chain_next(value_operand(s->divisor), kOpDiv);
    chain_end();
    register_read(current_line, kFvrRegister, h_w0_code());
  }
  fvr_temp_bits_off();
}

// A pulse of 2 on the trigger pin, then the echo measured.
void c_ultra(node *keyword, node *trigger, node *echo, node *var) {
  current_line = static_cast<int>(keyword->line);
  sim_start(keyword, "\tultra\t");
  refuse_sensor_pin(echo);
  command_at(current_line, kPulsoutCode);
  raw_pin(trigger);
  free_node(trigger);
  emit_constant_operand(2);
  ultra_measure(keyword, echo, var);
}

// One pin for both: set high, then the echo measured on the same pin.
void c_ultra_single(node *keyword, node *pin, node *var) {
  current_line = static_cast<int>(keyword->line);
  sim_start(keyword, "\tultra\t");
  refuse_sensor_pin(pin);
  command_at(current_line, kHighCode);
  raw_pin(pin);
  ultra_measure(keyword, pin, var);
}

void c_pot() { missing_action("c_pot"); }
void c_compsetup() { missing_action("c_compsetup"); }

}  // namespace mt
