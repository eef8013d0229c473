/*
 * Writes the program-flow statements and the simulator-only directives. Each statement records its
 * simulation line, then writes its command token and fields into the bit image at the cursor
 * `next`. branch and on ... goto share one escape command: the head, then one label field per
 * target with a 1 bit before each further label, and a 0 bit at the end. on ... gosub needs
 * ongosub_head, then ongosub_label once per label, then ongosub_end, in that order; they share
 * ongosub_idx, the ongosub_at slots and saveline. The directives write only firmware text, which
 * ends with the keyword's line and column.
 */
#include "grammar/flow.h"

#include <cstdio>
#include <string>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "frontend/symdef.h"
#include "grammar/commands.h"
#include "grammar/notes.h"
#include "grammar/profile.h"
#include "grammar/simline.h"
#include "grammar/state.h"

namespace mt {

namespace {

// Token of return; it has no fields after it.
constexpr int kReturnCode = command_code(27);
constexpr int kBranchSub = 0;    // escape sub-code of branch
constexpr int kEndSub = 7;       // sub-codes of command token 13
constexpr int kResetSub = 6;

// Formats the keyword's line and column into at most 63 characters; the format must take a long
// and then an int, in that order.
std::string position(const char *format, const node *keyword) {
  char buf[64];
  snprintf(buf, sizeof buf, format, static_cast<long>(keyword->line), static_cast<int>(keyword->col));
  return buf;
}

}  // namespace

// branch index, (labels) and on index goto labels: the same command.
void branch_head(node *keyword, node *index) {
  note_2c(keyword);
  sim_start(keyword, "\tbranch\t");
  ass_convar(index);
  // Escape token with sub-code 0; the index operand and then the label list follow it.
  write_escape(keyword, kBranchSub);
  emit_convar(index);
}

void branch_label(node *label) {
  sim_start(label, "\tbranch_1\t");
  ass_label(label);
  emit_label(label);
}

// The 1 bit says another label field follows; branch_end's 0 bit closes the list. For example,
// three labels give: label a, 1, label b, 1, label c, 0.
void branch_next_label(node *comma) {
  free_node(comma);
  emit_bits(1, 1);
}

void branch_end() { emit_bits(0, 1); }

// on index gosub labels: a jump over one call per label, then a branch to
// the calls; every call returns to the statement after the branch.
void ongosub_head(node *on, node *index) {
  note_2c(on);
  sim_start(on, "\tongosub\t");
  ass_convar(index);
  // Slot 0 holds the reserved jump field; slots 1 and up hold the calls.
  ongosub_idx = 0;
  command_at(on->line, kGotoCode);
  // Keeps the position of the zero label field just reserved, so that ongosub_end can patch it
  // once the branch's position is known.
  ongosub_at(0) = next;
  emit_bits(0, emit_chip->label_bits);
  // Kept so that each call written later by ongosub_label is recorded on the line of the on
  // keyword.
  saveline = static_cast<int>(on->line);
}

void ongosub_label(node *label) {
  ongosub_idx++;
  // Slot i holds the bit position where the i-th call's command starts; the branch later jumps
  // there.
  ongosub_at(ongosub_idx) = next;
  command_at(saveline, kGosubCode);
  emit_gosub_index();
  sim_start(label, "\tongosub_1\t");
  ass_label(label);
  emit_label(label);
}

void ongosub_end(node *on, node *index, node *gosub) {
  // Patches the jump reserved by ongosub_head to land here, so that running the statement skips
  // over the calls and reaches the branch.
  insert_bits(ongosub_at(0), next, emit_chip->label_bits);
  write_escape(on, kBranchSub);
  emit_convar(index);
  free_node(gosub);
  // The same label layout as branch: the first target with no bit before it, then 1 and a target
  // for each further one. With three labels: at(1), 1, at(2), 1, at(3), 0.
  emit_bits(ongosub_at(1), emit_chip->label_bits);
  for (int i = 2; i <= ongosub_idx; i++) {
    emit_bits(1, 1);
    emit_bits(ongosub_at(i), emit_chip->label_bits);
  }
  emit_bits(0, 1);
  // One return point is stored here for all the calls that ongosub_label wrote, because none of
  // them stored its own.
  store_gosub_return(next);
}

void c_goto(node *keyword, node *label) {
  sim_start(keyword, "\tgoto\t");
  ass_label(label);
  emit_token(keyword);
  emit_label(label);
}

void c_gosub(node *keyword, node *label) {
  sim_start(keyword, "\tgosub\t");
  ass_label(label);
  emit_token(keyword);
  emit_gosub_index();
  emit_label(label);
  store_gosub_return(next);
}

void c_return(node *keyword) {
  sim_start(keyword, "\treturn\t");
  emit_token_as(keyword, kReturnCode);
}

// A jump to itself.
void c_stop(node *keyword) {
  sim_start(keyword, "\tstop");
  emit_token_as(keyword, kGotoCode);
  // The label field is next minus token_bits, the cursor as it was before the token. For example,
  // if the token ends at 105 and token_bits is 5, the field is 100.
  emit_bits(next - emit_chip->token_bits, emit_chip->label_bits);
}

void c_end(node *keyword) {
  sim_start(keyword, "\tend");
  // Only on chips that set end_clears_timer: the time counter is zeroed before the end command.
  if (chip->end_clears_timer) register_write(keyword->line, kTimerRegister, value_operand(0));
  write_command13(keyword, kEndSub);
}

void c_reset(node *keyword) {
  sim_start(keyword, "\treset");
  write_command13(keyword, kResetSub);
}

void c_symbol_stmt(node *keyword, node *name, node *equals, node *value) {
  // Refused inside an open If block (if_idx above 0); the symbol is still defined after the
  // message.
  if (if_idx > 0) yyerror("Symbol cannot be used within If blocks");
  c_symbol(keyword, name, equals, value);
}

void c_symbol_stmt_add(node *keyword, node *name, node *equals, node *value1, node *op, node *value2) {
  if (if_idx > 0) yyerror("Symbol cannot be used within If blocks");
  c_symbol_add(keyword, name, equals, value1, op, value2);
}

void d_slotfile(node *keyword, node *slot_no, node *text) {
  // Only slots 0 and 1 are accepted; a value of 2 or more is refused.
  if (slot_no->value > 1) yyerror("Slot must be 0 or 1");
  char head[64];
  snprintf(head, sizeof head, "\n#FIRM 00 slotfile %d <", static_cast<int32_t>(slot_no->value));
  firmware_text(head);
  // The text is written raw by its length between < and >, so it is not cut short at a zero byte.
  emit_raw(text->text, static_cast<size_t>(text->len));
  firmware_text(position("> line # %ld, char # %d", keyword).c_str());
  release_tokens({keyword, slot_no, text});
}

void d_pair(node *keyword, const char *name, node *a, node *b) {
  char head[96];
  snprintf(head, sizeof head, "\n#FIRM 00 %s\t%d\t%d", name, static_cast<int32_t>(a->value),
           static_cast<int32_t>(b->value));
  firmware_text(head);
  firmware_text(position(" line # %ld, char # %d", keyword).c_str());
  release_tokens({keyword, a, b});
}

void d_flowbreak(node *keyword) { d_fixed(keyword, "\n#FIRM 00 flowbreak"); }

void d_text(node *keyword, const char *head, node *text) {
  firmware_text(head);
  emit_raw(text->text, static_cast<size_t>(text->len));
  firmware_text(position(" ;;;line # %ld, char # %d", keyword).c_str());
  release_tokens({keyword, text});
}

void d_number(node *keyword, const char *name, node *value, int limit, const char *refusal) {
  // A negative limit turns the check off. With limit 255, a value of 256 is refused and 255
  // passes.
  if (limit >= 0 && value->value > limit) yyerror(refusal);
  char head[64];
  snprintf(head, sizeof head, "\n#FIRM 00 %s %d", name, static_cast<int32_t>(value->value));
  firmware_text(head);
  firmware_text(position(" line # %ld, char # %d", keyword).c_str());
  release_tokens({keyword, value});
}

// Writes a fixed note followed by the keyword's position; d_flowbreak goes through here.
void d_fixed(node *keyword, const char *note) {
  firmware_text(note);
  firmware_text(position(" line # %ld, char # %d", keyword).c_str());
  free_node(keyword);
}

}  // namespace mt
