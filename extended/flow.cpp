// The frame statements this generation writes its own way: end and reset
// (the end command with its last bit), run, button, and the slot check of
// #slotfile. The others of the frame are the shared ones (actions.h).
#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "extended/actions.h"
#include "extended/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"

namespace ext {

namespace {

using stmt::command_code;
using stmt::sim_operand;
using stmt::sim_start;
using stmt::sim_start_at;

constexpr int kEndCode = command_code(63);     // end, then its last bit
constexpr int kEndBit = 0;
constexpr int kResetBit = 1;
constexpr int kButtonCode = command_code(17);
constexpr int kRunCode = command_code(45);
constexpr int64_t kLastSlotfile = 7;

}  // namespace

void c_end(node *keyword) {
  sim_start(keyword, "\tend");
  stmt::note_at(keyword, "\n#FIX A1 _0.exe ");
  stmt::emit_token_as(keyword, kEndCode);
  emit_bits(kEndBit, 1);
}

void c_reset(node *keyword) {
  sim_start(keyword, "\treset");
  stmt::emit_token_as(keyword, kEndCode);
  emit_bits(kResetBit, 1);
}

// The slot is checked only as the chip's operand refusals say.
void c_run(node *keyword, node *slot) {
  refuse_operand(Act::c_run, Stage::Before, slot);
  sim_start(keyword, "\trun\t");
  ass_convar(slot);
  refuse_operand(Act::c_run, Stage::AfterLine, slot);
  stmt::emit_token_as(keyword, kRunCode);
  refuse_operand(Act::c_run, Stage::AfterToken, slot);
  emit_convar(slot);
}

// Two simulation lines for the one source line: the pin and its timing, then
// the variable, target state and label.
void c_button(node *keyword, node *pin, node *down, node *delay, node *rate, node *var, node *target,
              node *label) {
  sim_start(keyword, "\tbutton\t");
  ass_convar(pin);
  sim_operand(down);
  sim_operand(delay);
  sim_operand(rate);
  ass_text("\t");
  sim_start_at(keyword->line, "\tbutton_1\t");
  ass_var(var);
  sim_operand(target);
  ass_text("\t");
  ass_label(label);
  stmt::emit_token_as(keyword, kButtonCode);
  emit_convar_pin(pin);
  emit_convar(down);
  emit_convar(delay);
  emit_convar(rate);
  emit_var(var);
  emit_convar(target);
  emit_label(label);
}

void d_slotfile(node *keyword, node *slot, node *name) {
  if (slot->value > kLastSlotfile) yyerror("Slotfile must be < 8");
  if (slot->value == 0) yyerror("Slotfile must be > 0");
  stmt::slotfile_note(keyword, slot, name);
}

}  // namespace ext
