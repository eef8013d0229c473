// Memory access commands. The firmware only knows one-byte commands with one
// address, so every list item and every word operand becomes a complete
// command of its own at the next address: a constant address is advanced
// here (wrapping at the end of its memory), a variable address by an
// increment of the variable before each further byte and one decrement that
// restores it after the statement's last byte.
#include "grammar/memory.h"

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "grammar/commands.h"
#include "grammar/notes.h"
#include "grammar/parser.hpp"
#include "grammar/profile.h"
#include "grammar/simline.h"
#include "grammar/state.h"


namespace mt {

namespace {

constexpr int kSubCodeBits = 4;
constexpr int kWordShift = 256;  // a word's high byte times this

// Which memory's end a constant address wraps at when it is advanced.
enum Wrap { NO_WRAP, WRAP_DATA, WRAP_RAM, WRAP_TABLE, WRAP_SFR };

// One memory command: its fields after the address are `before`, the item
// (a bare variable code when it reads, an operand field when it writes) and
// `after`.
struct MemCommand {
  int code;              // current_cmd: the keyword's token code
  int keyword_code;      // token code whose low bits are the command token
  int escape;            // sub-code after the escape token, or -1
  bool reads;
  const char *mnemonic;  // simulation text, tabs included
  const char *before;
  const char *after;
  Wrap head_word;        // second byte of a word in the head
  Wrap byte_item;        // byte list item
  Wrap word_item;        // word list item
};

constexpr MemCommand kRead = {T_READ, kPeekCode, -1, true, "\tread\t", "", "0",
                              WRAP_DATA, WRAP_DATA, WRAP_DATA};
constexpr MemCommand kPeek = {T_PEEK, kPeekCode, -1, true, "\tpeek\t", "", "10",
                              WRAP_RAM, WRAP_RAM, WRAP_RAM};
constexpr MemCommand kSecretPeek = {T_PEEK, kPeekCode, -1, true, "\tpeek\t", "", "11",
                                    WRAP_RAM, WRAP_RAM, WRAP_RAM};
constexpr MemCommand kPeeksfr = {T_PEEKSFR, kRegisterCode, -1, true, "\tpeeksfr\t", "0", "",
                                 NO_WRAP, WRAP_SFR, NO_WRAP};
constexpr MemCommand kReadtable = {T_READTABLE, kEscapeCode, 14, true, "\treadtable\t", "1", "",
                                   WRAP_TABLE, WRAP_TABLE, WRAP_TABLE};
constexpr MemCommand kWrite = {T_WRITE, kPokeCode, -1, false, "\twrite\t", "", "0",
                               WRAP_DATA, WRAP_DATA, WRAP_DATA};
constexpr MemCommand kPoke = {T_POKE, kPokeCode, -1, false, "\tpoke\t", "", "10",
                              WRAP_RAM, WRAP_RAM, WRAP_RAM};
constexpr MemCommand kSecretPoke = {T_POKE, kPokeCode, -1, false, "\tpoke\t", "", "11",
                                    WRAP_RAM, WRAP_RAM, WRAP_RAM};
constexpr MemCommand kPokesfr = {T_POKESFR, kRegisterCode, -1, false, "\tpokesfr\t", "1", "",
                                 NO_WRAP, NO_WRAP, WRAP_SFR};

// The commands that a list goes on with, found by current_cmd.
const MemCommand *const kListCommands[] = {&kRead, &kPeek, &kPeeksfr, &kReadtable,
                                           &kWrite, &kPoke, &kPokesfr};

const MemCommand &list_command() {
  for (const MemCommand *c : kListCommands)
    if (c->code == current_cmd) return *c;
  return kRead;  // a list item only ever follows one of the heads above
}

int wrap_limit(Wrap wrap) {
  switch (wrap) {
    case WRAP_DATA: return chip->data_last_address;
    case WRAP_RAM: return chip->ram_last_address;
    case WRAP_TABLE: return chip->table_last_address;
    case WRAP_SFR: return chip->sfr_last_address;
    case NO_WRAP: break;
  }
  return -1;
}

void emit_fixed(const char *bits) {
  for (; *bits; bits++) emit_bits(*bits == '1' ? 1 : 0, 1);
}

bool address_is_variable() { return current_tok == T_VAR; }

// ---- Simulation-file lines of generated commands ----

void sim_address() {
  if (address_is_variable())
    ass_notovar(current_val);
  else
    ass_number(current_val);
}

void sim_generated(const MemCommand &c) {
  sim_start_at(current_line, c.mnemonic);
  sim_address();
  ass_text("\t");
}

void sim_address_step(const char *op, int amount) {
  sim_start_at(current_line, "\tlet\t");
  ass_notovar(current_val);
  ass_text("\t");
  ass_notovar(current_val);
  ass_text(op);
  ass_number(amount);
}

// ---- List state: address advance and restore ----

void set_list_state(const MemCommand &c, const node *address) {
  read_counter = 0;
  current_cmd = c.code;
  current_tok = address->tok == T_VAR ? T_VAR : T_CONST;
  current_val = static_cast<int>(address->value);
  current_line = static_cast<int>(address->line);
}

void advance(Wrap wrap) {
  read_counter++;
  if (address_is_variable()) {
    sim_address_step("\t+\t", 1);
    chain_start(current_line, value_operand(1), current_val, kOpAdd);
    chain_end();
    return;
  }
  current_val++;
  int last = wrap_limit(wrap);
  if (last >= 0 && current_val > last) current_val = 0;
}

// ---- Command fields ----

void head_line(const MemCommand &c, node *keyword, node *address) {
  sim_start(keyword, c.mnemonic);
  ass_convar(address);
  ass_text("\t");
}

void head_fields(const MemCommand &c, node *keyword, node *address) {
  emit_token_as(keyword, c.keyword_code);
  if (c.escape >= 0) emit_bits(c.escape, kSubCodeBits);
  emit_convar(address);
  emit_fixed(c.before);
}

void generated_fields(const MemCommand &c) {
  command_at(current_line, c.keyword_code);
  if (c.escape >= 0) emit_bits(c.escape, kSubCodeBits);
  emit_operand(address_is_variable() ? code_operand(current_val) : value_operand(current_val));
  emit_fixed(c.before);
}

// A byte of a word: a bare code for the reads, a variable operand for the writes.
void emit_byte_item(const MemCommand &c, int code) {
  if (c.reads)
    emit_var_code(code);
  else
    emit_operand(code_operand(code));
  emit_fixed(c.after);
}

void emit_node_item(const MemCommand &c, node *item) {
  if (c.reads)
    emit_var(item);
  else
    emit_convar(item);
  emit_fixed(c.after);
}

void sim_node_item(const MemCommand &c, node *item) {
  if (c.reads)
    ass_var(item);
  else
    ass_convar(item);
}

// A generated command for one byte of a word, at the current address.
void generated_byte(const MemCommand &c, int code) {
  sim_generated(c);
  ass_notovar(code);
  generated_fields(c);
  emit_byte_item(c, code);
}

// ---- Word operands ----

struct WordBytes {
  int low;     // first byte's code
  int high;    // second byte's code
  int word;    // the word's own code (for a word without byte halves)
  bool routed; // the high byte travels through H_W0
};

bool has_byte_halves(int code) {
  for (size_t i = 0; i < emit_chip->word_var_count; i++)
    if (emit_chip->word_vars[i].code == code) return emit_chip->word_vars[i].low >= 0;
  return true;  // a byte half's code, which no word has as its own
}

// Checks the word against the address variable; a word without byte halves
// (the s_w words, time, bptr) sends its high byte through H_W0.
WordBytes word_bytes(node *word_var) {
  check_clash(word_var, address_is_variable() ? current_val : 0);
  free_node(word_var);
  WordBytes b{clash_value, clash_value + 1, clash_value, false};
  if (!has_byte_halves(clash_value)) {
    b.high = h_w0_code();
    b.routed = true;
  }
  return b;
}

// word = H_W0 * 256 + word, after the high byte was read into H_W0.
void merge_high_byte(int word, bool with_lines) {
  if (with_lines) {
    sim_start_at(current_line, "\tlet\tH_W0\tH_W0\t*\t256");
    sim_start_at(current_line, "\tlet\t");
    ass_var_value(word);
    ass_text("\tH_W0\t+\t");
    ass_var_value(word);
  }
  chain_start(current_line, code_operand(h_w0_code()), word, kOpLoad);
  chain_next(value_operand(kWordShift), kOpMul);
  chain_next(code_operand(word), kOpAdd);
  chain_end();
}

// H_W0 = word / 256, before the high byte is written from H_W0.
void split_high_byte(int word) {
  sim_start_at(current_line, "\tlet\tH_W0\t");
  ass_var_value(word);
  ass_text("\t/\t256");
  chain_start(current_line, code_operand(word), h_w0_code(), kOpLoad);
  chain_next(value_operand(kWordShift), kOpDiv);
  chain_end();
}

// ---- Heads ----

void check_sfr_address(const char *message, const node *address) {
  if (address->tok == T_CONST && chip->sfr_address_refused(address->value)) yyerror(message);
}

void byte_head(const MemCommand &c, node *keyword, node *address, node *item) {
  set_list_state(c, address);
  head_line(c, keyword, address);
  sim_node_item(c, item);
  head_fields(c, keyword, address);
  emit_node_item(c, item);
}

void word_head(const MemCommand &c, node *keyword, node *address, node *word_var) {
  set_list_state(c, address);
  WordBytes b = word_bytes(word_var);
  head_line(c, keyword, address);
  ass_var_value(b.low);
  head_fields(c, keyword, address);
  emit_byte_item(c, b.low);
  if (c.reads) {
    advance(c.head_word);
    generated_byte(c, b.high);
    if (b.routed) merge_high_byte(b.word, true);
  } else {
    if (b.routed) split_high_byte(b.word);
    advance(c.head_word);
    generated_byte(c, b.high);
  }
}

void head(const MemCommand &c, node *keyword, node *address, node *word, node *item) {
  if (word) {
    free_node(word);
    word_head(c, keyword, address, item);
  } else {
    byte_head(c, keyword, address, item);
  }
}

}  // namespace

void read_head(node *keyword, node *address, node *word, node *var) {
  head(kRead, keyword, address, word, var);
}

void peek_head(node *keyword, node *address, node *word, node *var) {
  head(kPeek, keyword, address, word, var);
}

void peeksfr_head(node *keyword, node *address, node *word, node *var) {
  check_sfr_address("Illegal peeksfr address", address);
  head(kPeeksfr, keyword, address, word, var);
}

void readtable_head(node *keyword, node *address, node *word, node *var) {
  note_q55(keyword, "readtable");
  head(kReadtable, keyword, address, word, var);
}

void write_head(node *keyword, node *address, node *word, node *value) {
  head(kWrite, keyword, address, word, value);
}

void poke_head(node *keyword, node *address, node *word, node *value) {
  head(kPoke, keyword, address, word, value);
}

void pokesfr_head(node *keyword, node *address, node *word, node *value) {
  check_sfr_address("Illegal pokesfr address", address);
  head(kPokesfr, keyword, address, word, value);
}

void get_head(node *) { missing_action("get_head"); }

void put_head(node *) { missing_action("put_head"); }

void c_secretpeek(node *keyword, node *address, node *var) {
  byte_head(kSecretPeek, keyword, address, var);
}

void c_secretpoke(node *keyword, node *address, node *value) {
  byte_head(kSecretPoke, keyword, address, value);
}

void c_readmem(node *) { missing_action("c_readmem"); }

void c_writemem(node *) { missing_action("c_writemem"); }

// ---- List items ----

namespace {

void byte_item(node *item) {
  const MemCommand &c = list_command();
  advance(c.byte_item);
  sim_generated(c);
  sim_node_item(c, item);
  generated_fields(c);
  emit_node_item(c, item);
}

void word_item(node *word, node *var) {
  free_node(word);
  const MemCommand &c = list_command();
  WordBytes b = word_bytes(var);
  advance(c.word_item);
  generated_byte(c, b.low);
  if (b.routed && !c.reads) split_high_byte(b.word);
  advance(c.word_item);
  generated_byte(c, b.high);
  if (b.routed && c.reads) merge_high_byte(b.word, false);
}

}  // namespace

void read_item(node *var) { byte_item(var); }

void read_word_item(node *word, node *var) { word_item(word, var); }

void write_item(node *value) { byte_item(value); }

void write_word_item(node *word, node *var) { word_item(word, var); }

void memory_list_end() {
  if (read_counter <= 0 || !address_is_variable()) return;
  sim_address_step("\t-\t", read_counter);
  chain_start(current_line, value_operand(read_counter), current_val, kOpSub);
  chain_end();
  read_counter = 0;
}

}  // namespace mt
