// Statement routines shared by the generations' grammars.
#include "emitter/statements.h"

#include <cstdio>
#include <string>
#include <vector>

#include "emitter/emitter.h"
#include "emitter/lists.h"
#include "emitter/profile.h"
#include "emitter/records.h"
#include "frontend/diag.h"
#include "frontend/globals.h"
#include "frontend/node.h"
#include "frontend/symdef.h"

using leaf::T_STRING;

namespace stmt {

int if_idx = 0;
int ongosub_idx = 0;
int saveline = 0;

namespace {

// One NUL byte that string_bytes returns for a string without text, so an empty string still
// stores one 0 byte in the data or table image.
constexpr char kEmptyString[1] = {0};

// A position text of a note: the keyword's 0-based line and column.
std::string position(const char *format, const node *keyword) {
  // 64 bytes hold the longest format here with a long line number and an int column; snprintf cuts
  // off anything longer.
  char buf[64];
  snprintf(buf, sizeof buf, format, static_cast<long>(keyword->line), static_cast<int>(keyword->col));
  return buf;
}

// The computed jump's command: its token through the keyword, then the
// profile's sub-code bits (0 where the branch has a token of its own).
void branch_command(node *keyword) {
  emit_token_as(keyword, kBranchCode);
  emit_bits(0, emit_chip->branch_subcode_bits);
}

// A start address above limit (or below 0): the whole value is compared.
bool beyond(const node *start, int limit) {
  // Casting both sides to unsigned 64 bits turns a negative start into a huge value, so one
  // comparison refuses both ends: with limit 255, a start of -1 becomes 2^64-1 and a start of 256
  // exceeds 255.
  return static_cast<uint64_t>(start->value) > static_cast<uint64_t>(limit);
}

// A data byte in the program's image (data_in_image) also stands against
// the bytes the program has claimed.
bool data_byte_taken(int address) {
  // A byte stored by a data statement, or one holding program tail bytes, counts as taken whatever
  // the image says.
  if (data_taken[address] || data_taken_by_program[address]) return true;
  return emit_chip->data_in_image && !image_data_byte_free(address);
}

void store_data_byte(int byte) {
  // The address is checked against the image size and then against earlier claims before anything
  // is written.
  if (next_ee2 >= kDataImageBytes) yyerror("Invalid EEPROM location!");
  if (data_byte_taken(next_ee2)) yyerror("EEPROM location already used!");
  MEM2[next_ee2] = static_cast<uint8_t>(byte);
  // Marking the byte, even when it holds a stored 0, lets a later overlapping eeprom statement be
  // refused.
  data_taken[next_ee2] = true;
  // Parts that keep data inside the program image get the same byte there too.
  if (emit_chip->data_in_image) store_image_data_byte(next_ee2, static_cast<uint8_t>(byte));
  // One byte per item: a 3-byte string stored from 10 fills 10, 11 and 12 and leaves next_ee2 at
  // 13.
  next_ee2++;
}

// The same steps as store_data_byte, over the profile's table size and with the caller's refusal
// text.
void store_table_byte(int byte, const char *taken_message) {
  if (next_table >= emit_chip->table_image_bytes) yyerror("Invalid table location!");
  if (table_taken[next_table]) yyerror(taken_message);
  MEMT[next_table] = static_cast<uint8_t>(byte);
  table_taken[next_table] = true;
  next_table++;
  // table_used keeps the highest end reached: start 10 with two bytes gives 12, and a later start
  // at 3 with one byte leaves it at 12.
  if (next_table > table_used) table_used = next_table;
}

// eeprom_start and eeprom_end both run this check, so both forms of the statement are refused
// inside a block.
void eeprom_if_check() {
  if (if_idx > 0) yyerror("EEPROM cannot be used within If blocks");
}

void table_if_check() {
  if (if_idx > 0) yyerror("TABLE cannot be used within If blocks");
}

}  // namespace

// ---- Helpers ----

void command_at(int64_t line, int code) {
  emit_line(line);
  emit_bits(code, emit_chip->token_bits);
}

void emit_token_as(node *keyword, int code) {
  // The keyword node's token is overwritten with the command code, so emit_token writes that code
  // and not the keyword's own; the node still gives the line record.
  keyword->tok = static_cast<uint8_t>(code);
  emit_token(keyword);
}

void release_tokens(std::initializer_list<node *> nodes) {
  for (node *n : nodes) free_node(n);
}

void sim_start(node *keyword, const char *mnemonic) {
  ass_line(keyword);
  ass_text(mnemonic);
}

void sim_start_at(int64_t line, const char *mnemonic) {
  // A zero-initialised node that carries only the line, which is all that sim_start reads through
  // ass_line.
  node at{};
  at.line = line;
  sim_start(&at, mnemonic);
}

void sim_operand(node *n) {
  ass_text("\t");
  ass_convar(n);
}

void sim_var(node *var) {
  ass_text("\t");
  ass_var(var);
}

void sim_operands(node *keyword, const char *mnemonic, std::initializer_list<node *> operands) {
  sim_start(keyword, mnemonic);
  // Operands are separated from each other by tabs, but the first follows the mnemonic directly,
  // so a mnemonic that needs a tab ends with one.
  bool first = true;
  for (node *operand : operands) {
    if (!first) ass_text("\t");
    first = false;
    ass_convar(operand);
  }
}

void token_command(node *keyword, const char *mnemonic, int code) {
  sim_start(keyword, mnemonic);
  emit_token_as(keyword, code);
}

void operand_command(node *keyword, const char *mnemonic, node *operand, int code) {
  sim_start(keyword, mnemonic);
  ass_convar(operand);
  // kKeywordToken keeps the keyword's own token; any other code overwrites it first.
  if (code == kKeywordToken)
    emit_token(keyword);
  else
    emit_token_as(keyword, code);
  emit_convar(operand);
}

void note_at(node *keyword, const char *text) {
  firmware_text(text);
  firmware_text(position("line # %ld, char # %d", keyword).c_str());
}

std::string_view string_bytes(const node *s) {
  // A null text or a length of 0 or less yields the single NUL byte, so "" stores one 0 byte
  // rather than none.
  if (!s->text || s->len <= 0) return {kEmptyString, 1};
  return {s->text, static_cast<size_t>(s->len)};
}

int32_t &ongosub_at(int i) {
  // The static list is kept across statements and starts with 255 entries; grow_at extends it when
  // an on ... gosub has more labels.
  static std::vector<int32_t> entries(255);
  return grow_at(entries, i);
}

// ---- Jumps and calls ----

void c_goto(node *keyword, node *label) {
  sim_start(keyword, "\tgoto\t");
  ass_label(label);
  // The simulation line is finished before the token is written, and the label field follows the
  // token.
  emit_token(keyword);
  emit_label(label);
}

void c_gosub(node *keyword, node *label) {
  sim_start(keyword, "\tgosub\t");
  ass_label(label);
  emit_token(keyword);
  // The gosub index sits between the token and the label field; store_gosub_return then records
  // the position right after the label as that index's return point.
  emit_gosub_index();
  emit_label(label);
  store_gosub_return(next);
}

void c_return(node *keyword) { token_command(keyword, "\treturn\t", kReturnCode); }

void c_stop(node *keyword) {
  sim_start(keyword, "\tstop");
  emit_token_as(keyword, kGotoCode);
  // The label field is bits_before of the token width, which gives the jump to itself that stop
  // stands for.
  emit_bits(bits_before(emit_chip->token_bits), emit_chip->label_bits);
}

void c_debug(node *keyword, node *var) {
  // The variable is released unread, whatever disable_debug says.
  free_node(var);
  // With #no_debug, neither the simulation line nor the command is written; the keyword is only
  // released.
  if (disable_debug) {
    free_node(keyword);
    return;
  }
  sim_start(keyword, "\tdebug");
  note_at(keyword, "\n#FIRM 00 debug ");
  emit_token_as(keyword, kDebugCode);
}

void branch_head(node *keyword, node *index) {
  sim_start(keyword, "\tbranch\t");
  // The head leaves the label list open: three labels give the index, then L1, 1, L2, 1, L3, 0,
  // from branch_label, branch_next_label and branch_end.
  ass_convar(index);
  branch_command(keyword);
  emit_convar(index);
}

void branch_label(node *label) {
  // Each label gets its own simulation line, numbered from the label node's line.
  sim_start(label, "\tbranch_1\t");
  ass_label(label);
  emit_label(label);
}

void branch_next_label(node *comma) {
  free_node(comma);
  emit_bits(1, 1);
}

void branch_end() { emit_bits(0, 1); }

void ongosub_head(node *on, node *index) {
  sim_start(on, "\tongosub\t");
  ass_convar(index);
  // The label count restarts for each statement, and ongosub_label numbers its entries from 1.
  ongosub_idx = 0;
  command_at(on->line, kGotoCode);
  // Entry 0 is the bit address of the placeholder label field written next, which ongosub_end
  // patches once the branch's address is known.
  ongosub_at(0) = next;
  // The label is zero for now because its target, the branch, comes after all the calls.
  emit_bits(0, emit_chip->label_bits);
  // Each generated gosub's line record uses this line.
  saveline = static_cast<int>(on->line);
}

void ongosub_label(node *label) {
  ongosub_idx++;
  // The call's bit address is taken before command_at writes anything, so the branch lands on the
  // whole gosub command.
  ongosub_at(ongosub_idx) = next;
  command_at(saveline, kGosubCode);
  emit_gosub_index();
  sim_start(label, "\tongosub_1\t");
  ass_label(label);
  emit_label(label);
}

void ongosub_end(node *on, node *index) {
  // The placeholder gets the current position, where the branch starts, so the jump skips every
  // call: with two labels the layout is jump, gosub 1, gosub 2, branch index [call 1, call 2],
  // then the return point.
  insert_bits(ongosub_at(0), next, emit_chip->label_bits);
  branch_command(on);
  emit_convar(index);
  // The branch lists the calls with the same continuation bits as branch: the first address, then
  // a 1 and an address for each further call, then a 0.
  emit_bits(ongosub_at(1), emit_chip->label_bits);
  for (int i = 2; i <= ongosub_idx; i++) {
    emit_bits(1, 1);
    emit_bits(ongosub_at(i), emit_chip->label_bits);
  }
  emit_bits(0, 1);
  // Every call returns here, just past the branch, and not to its own gosub.
  store_gosub_return(next);
}

// ---- Symbol definitions ----

void c_symbol_stmt(node *keyword, node *name, node *equals, node *value) {
  if (if_idx > 0) yyerror("Symbol cannot be used within If blocks");
  c_symbol(keyword, name, equals, value);
}

void c_symbol_stmt_add(node *keyword, node *name, node *equals, node *value1, node *op, node *value2) {
  if (if_idx > 0) yyerror("Symbol cannot be used within If blocks");
  c_symbol_add(keyword, name, equals, value1, op, value2);
}

// ---- Simulator directives ----
// Texts are written as they stand, never as formats.

void slotfile_note(node *keyword, node *slot_no, node *text) {
  char head[64];
  // Only the slot number goes through snprintf; the name bytes follow through emit_raw with their
  // stored length.
  snprintf(head, sizeof head, "\n#FIRM 00 slotfile %d <", static_cast<int32_t>(slot_no->value));
  firmware_text(head);
  emit_raw(text->text, static_cast<size_t>(text->len));
  firmware_text(position("> line # %ld, char # %d", keyword).c_str());
  release_tokens({keyword, slot_no, text});
}

void d_pair(node *keyword, const char *name, node *a, node *b) {
  char head[96];
  // Both values are narrowed to 32-bit int for the %d fields.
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
  // A negative limit turns the check off; with limit 7, a value of 8 is refused and 7 passes.
  if (limit >= 0 && value->value > limit) yyerror(refusal);
  char head[64];
  snprintf(head, sizeof head, "\n#FIRM 00 %s %d", name, static_cast<int32_t>(value->value));
  firmware_text(head);
  firmware_text(position(" line # %ld, char # %d", keyword).c_str());
  release_tokens({keyword, value});
}

void d_fixed(node *keyword, const char *note) {
  firmware_text(note);
  firmware_text(position(" line # %ld, char # %d", keyword).c_str());
  free_node(keyword);
}

// ---- Data and table images ----

void eeprom_start(node *start) {
  if (beyond(start, kDataImageBytes - 1)) yyerror("Valid eeprom start address is 0-255");
  eeprom_if_check();
  // Only the cursor moves here; no byte is claimed until items are stored.
  next_ee2 = static_cast<int>(start->value);
  free_node(start);
}

// A constant stores its low 8 bits; a string each of its bytes.
void eeprom_item(node *value) {
  if (value->tok == T_STRING) {
    // Bytes are read as unsigned char, so values 128 to 255 are stored as they are and not as
    // negative numbers.
    for (char c : string_bytes(value)) store_data_byte(static_cast<unsigned char>(c));
  } else {
    // A constant keeps its low 8 bits, so 300 stores 44.
    store_data_byte(static_cast<int>(value->value & 0xFF));
  }
  free_node(value);
}

void eeprom_end(node *keyword) {
  eeprom_if_check();
  free_node(keyword);
}

void table_start(node *, node *start) {
  table_if_check();
  // The last valid address comes from the profile, for example 511 for 512 bytes, and it also
  // appears in the refusal text.
  int last = emit_chip->table_image_bytes - 1;
  if (beyond(start, last)) {
    std::string message = "Valid table start address is 0-" + std::to_string(last);
    yyerror(message.c_str());
  }
  next_table = static_cast<int>(start->value);
  // The extent rises to the start even before any byte is stored, so a start of 100 with no items
  // still makes table_used 100.
  if (next_table > table_used) table_used = next_table;
  free_node(start);
}

void table_item(node *value) {
  if (value->tok == T_STRING) {
    for (char c : string_bytes(value)) store_table_byte(static_cast<unsigned char>(c), "table location already used!");
  } else {
    store_table_byte(static_cast<int>(value->value & 0xFF), "Table location already used!");
  }
  free_node(value);
}

void table_end(node *keyword) {
  table_if_check();
  free_node(keyword);
}

// ---- Pin statements with a list of pins ----

void pin_command_line(node *at, const PinCommand &command, node *pin) {
  sim_start(at, command.mnemonic);
  ass_convar(pin);
}

namespace {

void pin_subcode(const PinCommand &command) {
  // A negative subcode means the command has none, and nothing is written.
  if (command.subcode >= 0) emit_bits(command.subcode, command.subcode_bits);
}

}  // namespace

void pin_command_fields(node *keyword, const PinCommand &command, node *pin) {
  pin_command_token(keyword, command);
  pin_command_operand(command, pin);
}

void pin_command_token(node *keyword, const PinCommand &command) { emit_token_as(keyword, command.code); }

void pin_command_operand(const PinCommand &command, node *pin) {
  // command.first writes the first pin's field, and the sub-code follows it.
  command.first(pin);
  pin_subcode(command);
}

void pin_command_further(node *comma, node *pin, const PinCommand &command) {
  // The comma node only gives the simulation line's position and is released before the command is
  // written; the line record comes from current_line, which the statement sets beforehand.
  pin_command_line(comma, command, pin);
  free_node(comma);
  command_at(current_line, command.code);
  command.further(pin);
  pin_subcode(command);
}

void motor_commands(node *keyword, const PinCommand &first, const PinCommand &second, int pin) {
  // current_line is set before fake_highlow generates both commands.
  current_line = static_cast<int>(keyword->line);
  sim_start(keyword, first.mnemonic);
  ass_number(pin);
  sim_start(keyword, second.mnemonic);
  // The second command works on the next pin, so pin 4 gives lines for pins 4 and 5.
  ass_number(pin + 1);
  fake_highlow(first.code, pin, second.code, pin + 1);
  free_node(keyword);
}

// ---- Pause and wait ----

void c_pause(node *keyword, node *time) { operand_command(keyword, "\tpause\t", time); }

void c_wait(node *keyword, node *seconds) {
  constexpr int kMilliseconds = 1000;
  sim_start(keyword, "\twait\t");
  // The simulation line shows seconds, while the command's operand is in milliseconds.
  ass_const(seconds);
  // The unsigned cast turns a negative count into a huge value, so it is refused with the same
  // message.
  if (static_cast<uint64_t>(seconds->value) > kWaitLimit) yyerror("Time must be less than 65");
  emit_token_as(keyword, kPauseCode);
  // wait 3 becomes pause 3000, and the limit 65 gives 65000.
  emit_const_operand(static_cast<uint32_t>(seconds->value * kMilliseconds));
  free_node(seconds);
}

// ---- Register access ----

void register_head(node *keyword, int code, int reg, int direction) {
  emit_token_as(keyword, code);
  emit_const_operand(static_cast<uint32_t>(reg));
  emit_bits(direction, 1);
}

void register_head_at(int64_t line, int code, int reg, int direction) {
  // Same fields, but command_at writes the token, so the line record comes from `line` and not
  // from a node.
  command_at(line, code);
  emit_const_operand(static_cast<uint32_t>(reg));
  emit_bits(direction, 1);
}

void register_head_unrecorded(int code, int reg, int direction) {
  // Without a line record, only the token is written, at the profile's width.
  emit_bits(code, emit_chip->token_bits);
  emit_const_operand(static_cast<uint32_t>(reg));
  emit_bits(direction, 1);
}

void register_statement(node *keyword, const char *mnemonic, int code, int reg, node *value) {
  sim_start(keyword, mnemonic);
  ass_convar(value);
  // Always a write; emit_convar then writes the value's operand field after the direction bit.
  register_head(keyword, code, reg, kRegisterWrite);
  emit_convar(value);
}

}  // namespace stmt
