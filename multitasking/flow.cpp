/*
 * Writes the flow statements whose code differs in this generation. The head routines add a
 * firmware note before calling the shared statement routines. End and reset each write one command
 * 13 with their own sub-code. The slot file directive checks its slot number before recording its
 * note.
 */
#include "multitasking/flow.h"

#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "multitasking/commands.h"
#include "multitasking/notes.h"
#include "multitasking/profile.h"
#include "multitasking/simline.h"

namespace mt {

namespace {

// Passed as the sub-code to write_command13, so end and reset differ only in this value and in
// end's optional timer write.
constexpr int kEndSub = 7;       // sub-codes of command token 13
constexpr int kResetSub = 6;

}  // namespace

// branch index, (labels) and on index goto labels: the same command.
void branch_head(node *keyword, node *index) {
  note_2c(keyword);
  stmt::branch_head(keyword, index);
}

void ongosub_head(node *on, node *index) {
  note_2c(on);
  stmt::ongosub_head(on, index);
}

void ongosub_end(node *on, node *index, node *gosub) {
  stmt::ongosub_end(on, index);
  free_node(gosub);
}

void c_end(node *keyword) {
  sim_start(keyword, "\tend");
  // Only when the chip's profile asks for it: a constant 0 goes into the timer register, on the
  // keyword's line, before the end command is written.
  if (chip->end_clears_timer) register_write(keyword->line, kTimerRegister, value_operand(0));
  write_command13(keyword, kEndSub);
}

void c_reset(node *keyword) {
  sim_start(keyword, "\treset");
  write_command13(keyword, kResetSub);
}

void d_slotfile(node *keyword, node *slot_no, node *text) {
  // Only the upper bound is tested, so a constant slot of 2 or more gets this message.
  if (slot_no->value > 1) yyerror("Slot must be 0 or 1");
  stmt::slotfile_note(keyword, slot_no, text);
}

}  // namespace mt
