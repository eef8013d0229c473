// Tasks and interrupts: run, resume, suspend, restart, setint and
// _sticky_task. They leave the records from which the wrap-up demands the
// labels start1-start7 and interrupt.
#include "multitasking/tasks.h"

#include <cstdint>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "multitasking/commands.h"
#include "multitasking/flow.h"
#include "multitasking/notes.h"
#include "multitasking/profile.h"
#include "multitasking/simline.h"
#include "multitasking/state.h"

namespace mt {

namespace {

constexpr int kRunRegister = 116;
constexpr uint64_t kLastSlot = 1;
constexpr uint64_t kLastOlderTask = 3;  // tasks above need the Q55 part

// resume, suspend, restart: command 4, the task number, the sub-code. A
// constant task records that its start label is required.
void task_command(node *keyword, node *task, const char *mnemonic, int subcode) {
  if (static_cast<uint64_t>(task->value) > kLastOlderTask) note_q55(keyword, "tasks 4-7");
  if (task->tok == leaf::T_VAR) yyerror("use program task number only");
  uint64_t number = static_cast<uint64_t>(task->value);
  if (number > static_cast<uint64_t>(emit_chip->last_task) || number > static_cast<uint64_t>(chip->tasks.last))
    yyerror("invalid program task on this part!");
  emit_label_start(static_cast<int>(number), task);
  use_start[number]++;
  sim_start(keyword, mnemonic);
  ass_convar(task);
  emit_token_as(keyword, kCommand4Code);
  emit_convar(task);
  emit_bits(subcode, 3);
}

void interrupt_required(node *at) {
  emit_label_int(at);
  use_interrupt++;
}

// The setint forms: simulation line, mask check, command 28, the interrupt
// requirement, value and mask, and the form's final bit.
void setint_form(node *keyword, node *value, node *mask, const char *mnemonic, bool check_mask,
                 bool complement, int final_bit) {
  sim_start(keyword, mnemonic);
  ass_convar(value);
  sim_operand(mask);
  ass_text("\t2");
  if (check_mask && mask->tok == leaf::T_CONST && (mask->value & chip->pins.setint_mask_refused))
    yyerror(chip->pins.setint_mask_refusal);
  emit_token(keyword);
  if (complement) {
    if (value->tok != leaf::T_CONST) yyerror("setint 'OR' only supports constants");
    value->value = (value->value ^ 255) & 255;
  }
  interrupt_required(value);
  emit_convar(value);
  emit_convar(mask);
  emit_bit(final_bit);
}

}  // namespace

// A write of the slot into the run register; every run needs the Q55 part.
void c_run(node *keyword, node *slot) {
  note_q55(keyword, "run");
  if (slot->tok == leaf::T_CONST && static_cast<uint64_t>(slot->value) > kLastSlot)
    yyerror("invalid run program slot on this part!");
  sim_start(keyword, "\trun\t");
  ass_convar(slot);
  emit_token_as(keyword, kRegisterCode);
  emit_constant_operand(kRunRegister);
  emit_convar(slot);
}

// #simtask n: the simulator's task, one of the chip's tasks.
void d_simtask(node *directive, node *task) {
  d_number(directive, "simtask", task, chip->tasks.last, chip->tasks.simtask_refusal);
}

void c_resume(node *keyword, node *task) { task_command(keyword, task, "\tresume\t", 6); }
void c_suspend(node *keyword, node *task) { task_command(keyword, task, "\tsuspend\t", 7); }
void c_restart(node *keyword, node *task) { task_command(keyword, task, "\trestart\t", 5); }

void c_setint_off(node *keyword, node *off) {
  sim_start(keyword, "\tsetint\t0\t0\t2");
  emit_token(keyword);
  interrupt_required(off);
  free_node(off);
  emit_constant_operand(0);
  emit_constant_operand(0);
  emit_bit(0);
}

void c_setint(node *keyword, node *value, node *mask) {
  setint_form(keyword, value, mask, "\tsetint\t", true, false, 0);
}

void c_setint_or(node *keyword, node *value, node *mask) {
  setint_form(keyword, value, mask, "\tsetintor\t", true, true, 1);
}

void c_setint_not(node *keyword, node *value, node *mask) {
  setint_form(keyword, value, mask, "\tsetintnot\t", false, false, 1);
}

void c_sticky_task(node *keyword, node *on_off, int value) {
  free_node(on_off);
  sim_start(keyword, value ? "\tpoke\t68\t1" : "\tpoke\t68\t0");
  sticky_task_poke(keyword->line, value);
  free_node(keyword);
}

void c_setint_portb() { missing_action("c_setint_portb"); }
void c_setintflags() { missing_action("c_setintflags"); }
void c_hintsetup() { missing_action("c_hintsetup"); }

}  // namespace mt
