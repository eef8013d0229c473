// Pulse, wait, power and clock statements: button, pulsin, count, pulsout,
// pauseus, pause, wait, pause_int, nap, sleep, setfreq, calibfreq,
// enabletime, disabletime, disconnect, reconnect, disablebod, enablebod.
#include <cstdint>

#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "multitasking/commands.h"
#include "multitasking/notes.h"
#include "multitasking/pins.h"
#include "multitasking/profile.h"
#include "multitasking/simline.h"
#include "multitasking/state.h"

namespace mt {

namespace {

constexpr int kPause = stmt::kPauseCode;
constexpr int kSleep = command_code(29);
constexpr int kButtonSub = 3;
constexpr int kCountSub = 6;
constexpr int kSetfreqSub = 7;

constexpr int kPauseIntAddress = 47;
constexpr int kSleepRegister = 49;
constexpr int kCalibRegister = 56;
constexpr int kCalibBase = 64;
constexpr int kCalibPause = 2;

// The pause command 15 with its operand, as a further command of a sequence.
void pause_command(const Operand &time) {
  command_at(current_line, kPause);
  emit_operand(time);
}

// nap and sleep: the sleep command, framed by writes of 0 and 1 into the
// sleep register when the chip needs them.
void sleep_command(node *keyword, node *period, const char *mnemonic, int nap_bit) {
  current_line = static_cast<int>(keyword->line);
  sim_start(keyword, mnemonic);
  ass_convar(period);
  if (chip->sleep_frames_register) register_write(current_line, kSleepRegister, value_operand(0));
  emit_token_as(keyword, kSleep);
  emit_convar(period);
  emit_bit(nap_bit);
  if (chip->sleep_frames_register) register_write(current_line, kSleepRegister, value_operand(1));
}

void command13(node *keyword, const char *mnemonic, int subcode) {
  sim_start(keyword, mnemonic);
  write_command13(keyword, subcode);
}

}  // namespace

void c_button(node *keyword, node *pin, node *down, node *max, node *rate, node *var, node *target,
              node *label) {
  note_2c(keyword);
  sim_start(keyword, "\tbutton\t");
  write_escape(keyword, kButtonSub);
  emit_convar_pin_in(pin);
  sim_operand(down);
  sim_operand(max);
  sim_operand(rate);
  ass_text("\t");
  sim_start(var, "\tbutton_1\t");
  ass_var(var);
  sim_operand(target);
  ass_text("\t");
  ass_label(label);
  emit_convar(down);
  emit_convar(max);
  emit_convar(rate);
  emit_var(var);
  emit_convar(target);
  emit_label(label);
}

void c_pulsin(node *keyword, node *pin, node *state, node *var) {
  sim_start(keyword, "\tpulsin\t");
  emit_token(keyword);
  emit_convar_pin_in(pin);
  sim_operand(state);
  sim_var(var);
  emit_convar(state);
  emit_var(var);
}

void c_count(node *keyword, node *pin, node *period, node *var) {
  note_2c(keyword);
  sim_start(keyword, "\tcount\t");
  write_escape(keyword, kCountSub);
  emit_convar_pin_in(pin);
  sim_operand(period);
  sim_var(var);
  emit_convar(period);
  emit_var(var);
}

void c_pulsout(node *keyword, node *pin, node *time) {
  sim_start(keyword, "\tpulsout\t");
  ass_convar(pin);
  sim_operand(time);
  emit_token(keyword);
  emit_convar_pin_out(pin);
  emit_convar(time);
}

// A pulsout on the chip's fixed pauseus pin.
void c_pauseus(node *keyword, node *time) {
  sim_start(keyword, "\tpauseu\t");
  ass_convar(time);
  emit_token_as(keyword, kPulsoutCode);
  emit_constant_operand(chip->pauseus_pin);
  emit_convar(time);
}

// Saves address 47 in the scratch word, clears it, pauses four times and
// restores it.
void c_pause_int(node *keyword, node *time) {
  sim_start(keyword, "\tpause\t");
  ass_convar(time);
  current_line = static_cast<int>(keyword->line);
  int scratch = h_w0_code();
  peek_read(current_line, kPauseIntAddress, scratch);
  poke_write(current_line, kPauseIntAddress, value_operand(0));
  for (int i = 0; i < 3; i++) pause_command(kept_operand(time));
  emit_token_as(keyword, kPause);
  emit_convar(time);
  poke_write(current_line, kPauseIntAddress, code_operand(scratch));
}

void c_nap(node *keyword, node *period) { sleep_command(keyword, period, "\tnap\t", 1); }

void c_sleep(node *keyword, node *period) { sleep_command(keyword, period, "\tsleep\t", 0); }

void c_setfreq(node *keyword, node *freq) {
  note_2c(keyword);
  sim_start(keyword, "\tsetfreq\t");
  ass_convar(freq);
  use_setfreq = static_cast<int>(freq->line);
  write_escape(keyword, kSetfreqSub);
  emit_convar(freq);
}

// A write of the value into the calibration register, then a pause of 2.
void c_calibfreq(node *keyword, node *value) {
  current_line = static_cast<int>(keyword->line);
  sim_start(keyword, "\tcalibfreq\t");
  ass_convar(value);
  register_write(keyword, kCalibRegister, node_operand(value));
  pause_command(value_operand(kCalibPause));
}

// Writes 64 - value through the scratch word, with the task kept sticky
// around the sequence.
void c_calibfreq_minus(node *keyword, node *minus, node *value) {
  free_node(minus);
  sim_start(keyword, "\tcalibfreq_1\t");
  ass_convar(value);
  current_line = static_cast<int>(keyword->line);
  int scratch = h_w0_code();
  sticky_task(current_line, 1);
  chain_start(current_line, value_operand(kCalibBase), scratch, kOpLoad);
  chain_next(node_operand(value), kOpSub);
  chain_end();
  register_write(keyword, kCalibRegister, code_operand(scratch));
  pause_command(value_operand(kCalibPause));
  sticky_task(current_line, 0);
}

void c_enabletime(node *keyword) {
  sim_start(keyword, "\tenabletime");
  register_write(keyword, kTimerRegister, value_operand(1));
}

void c_disabletime(node *keyword) {
  sim_start(keyword, "\tdisabletime");
  use_disabletime = static_cast<int>(keyword->line);
  register_write(keyword, kTimerRegister, value_operand(0));
}

void c_disconnect(node *keyword) { command13(keyword, "\tdisconnect\t", 0); }
void c_reconnect(node *keyword) { command13(keyword, "\treconnect\t", 1); }
void c_disablebod(node *keyword) { command13(keyword, "\tdisablebod", 2); }
void c_enablebod(node *keyword) { command13(keyword, "\tenablebod", 3); }

}  // namespace mt
