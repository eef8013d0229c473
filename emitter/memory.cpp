// Memory statements unrolled into one command per byte.
#include "emitter/memory.h"

#include "emitter/chain.h"
#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/statements.h"
#include "frontend/node.h"

using leaf::T_CONST;
using leaf::T_VAR;

namespace stmt {

int read_counter = 0;
int current_tok = 0;
int current_val = 0;

namespace {

// The statement whose list is being read.
const MemCommand *list_cmd = nullptr;
const MemoryRules *list_rules = nullptr;
// Bit address of the command's open next-command field.
int next_field_at = 0;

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

void set_list_state(const MemoryRules &rules, const MemCommand &c, const node *address) {
  list_cmd = &c;
  list_rules = &rules;
  read_counter = 0;
  current_tok = address->tok == T_VAR ? T_VAR : T_CONST;
  current_val = static_cast<int>(address->value);
  current_line = static_cast<int>(address->line);
}

void advance(LastAddress last_address) {
  read_counter++;
  if (address_is_variable()) {
    sim_address_step("\t+\t", 1);
    step_variable(current_line, current_val, kOpAdd, 1);
    return;
  }
  current_val++;
  int last = last_address();
  if (last != kNoWrap && current_val > last) current_val = 0;
}

// ---- Command fields ----

// The sub-code, then the reserved next-command field.
void sub_code(const MemCommand &c) {
  if (c.sub_code >= 0) emit_bits(c.sub_code, c.sub_code_bits);
  if (!c.next_address_field) return;
  next_field_at = next;
  emit_bits(0, emit_chip->label_bits);
}

// The command's fixed bits after its item, then its next-command field.
void command_close(const MemCommand &c) {
  emit_fixed(c.after);
  if (c.next_address_field) insert_bits(next_field_at, next, emit_chip->label_bits);
  emit_fixed(c.after_next_field);
}

void head_line(const MemCommand &c, node *at, node *address) {
  sim_start(at, c.mnemonic);
  ass_convar(address);
  ass_text("\t");
}

void head_fields(const MemCommand &c, node *keyword, node *address) {
  emit_token_as(keyword, c.keyword_code);
  sub_code(c);
  emit_convar(address);
  emit_fixed(c.before);
}

void generated_fields(const MemCommand &c) {
  command_at(current_line, c.keyword_code);
  sub_code(c);
  emit_operand(address_is_variable() ? code_operand(current_val) : value_operand(current_val));
  emit_fixed(c.before);
}

// A byte of a word: a bare code for the reads, a variable operand for the writes.
void emit_byte_item(const MemCommand &c, int code) {
  if (c.reads)
    emit_var_code(code);
  else
    emit_operand(code_operand(code));
  command_close(c);
}

void emit_node_item(const MemCommand &c, node *item) {
  if (c.reads)
    emit_var(item);
  else
    emit_convar(item);
  command_close(c);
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
  int low;      // first byte's code
  int high;     // second byte's code
  int word;     // the word's own code
  bool routed;  // the high byte travels through H_W0
};

const WordVar *word_var(int code) {
  for (size_t i = 0; i < emit_chip->word_var_count; i++)
    if (emit_chip->word_vars[i].code == code) return &emit_chip->word_vars[i];
  return nullptr;
}

// Checks the word against the address variable; a word with byte halves
// moves them, one without sends its high byte through H_W0.
WordBytes word_bytes(node *word_node) {
  if (list_rules->word_halves) {
    WordHalves halves = list_rules->word_halves(word_node, address_is_variable() ? current_val : -1);
    int code = static_cast<int>(word_node->value);
    free_node(word_node);
    return {halves.low, halves.high, code, false};
  }
  check_clash(word_node, address_is_variable() ? current_val : 0);
  int code = static_cast<int>(word_node->value);
  free_node(word_node);
  const WordVar *word = word_var(code);
  if (word->low >= 0) return {word->low, word->high, code, false};
  return {code, h_w0_code(), code, true};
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
  chain_next(value_operand(kByteShift), kOpMul);
  chain_next(code_operand(word), kOpAdd);
  chain_end();
}

// H_W0 = word / 256, before the high byte is written from H_W0.
void split_high_byte(int word) {
  sim_start_at(current_line, "\tlet\tH_W0\t");
  ass_var_value(word);
  ass_text("\t/\t256");
  chain_start(current_line, code_operand(word), h_w0_code(), kOpLoad);
  chain_next(value_operand(kByteShift), kOpDiv);
  chain_end();
}

// ---- Heads ----

void byte_head(const MemoryRules &rules, const MemCommand &c, node *keyword, node *address,
               node *item) {
  set_list_state(rules, c, address);
  head_line(c, keyword, address);
  sim_node_item(c, item);
  if (c.check_address) c.check_address(address);
  head_fields(c, keyword, address);
  emit_node_item(c, item);
}

void word_head(const MemoryRules &rules, const MemCommand &c, node *keyword, node *address,
               node *word_node) {
  set_list_state(rules, c, address);
  WordBytes b = word_bytes(word_node);
  head_line(c, rules.word_line_on_address ? address : keyword, address);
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

}  // namespace

void memory_head(const MemoryRules &rules, const MemCommand &c, node *keyword, node *address,
                 bool word, node *item) {
  if (word)
    word_head(rules, c, keyword, address, item);
  else
    byte_head(rules, c, keyword, address, item);
}

// ---- List items ----

void memory_byte_item(node *item) {
  const MemCommand &c = *list_cmd;
  advance(c.byte_item);
  if (c.check_item_address && !address_is_variable()) c.check_item_address(current_val);
  sim_generated(c);
  sim_node_item(c, item);
  generated_fields(c);
  emit_node_item(c, item);
}

void memory_word_item(node *var) {
  const MemCommand &c = *list_cmd;
  WordBytes b = word_bytes(var);
  advance(c.word_item);
  generated_byte(c, b.low);
  if (b.routed && !c.reads) split_high_byte(b.word);
  advance(c.word_item);
  generated_byte(c, b.high);
  if (b.routed && c.reads) merge_high_byte(b.word, list_rules->item_merge_lines);
}

void memory_list_end() {
  if (read_counter <= 0 || !address_is_variable()) return;
  sim_address_step("\t-\t", read_counter);
  step_variable(current_line, current_val, kOpSub, read_counter);
  read_counter = 0;
}

}  // namespace stmt
