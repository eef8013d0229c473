// The assignment forms of one assign or let command, and the digit conversions.
#include "emitter/assign.h"

#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"

namespace stmt {

namespace {

constexpr int kCharZero = 48;  // '0'

// The operands of the a op b forms: "\t", A, "\t", the operator, "\t", B.
void sim_math_operands(node *a, node *op, node *b) {
  sim_operand(a);
  ass_text("\t");
  ass_math(op);
  sim_operand(b);
}

// Each caller writes the whole simulation line before calling this, so the generation's check and
// the need-fix marking both see a finished line.
void mark(const AssignRules &rules, node *dest) {
  if (rules.check_dest) rules.check_dest(dest);
  if (rules.need_fix) check_need_fix(dest);
}

// Called only after the command's last field (chain_end or emit_destination), because the chip's
// fix-up must follow the whole command.
void fix_up(const AssignRules &rules) {
  if (rules.need_fix) do_need_fix();
}

// The let command of the negated forms and its first element, dest = -a,
// after the destination's fix-up check.
void negated_load(const AssignRules &rules, node *first, node *dest, node *equals, node *minus,
                  node *a) {
  // The equals and minus tokens are released because no field encodes them. The negation is
  // carried by the kOpNegLoad element alone.
  mark(rules, dest);
  open_command(first, dest, dest->line, kLetCode);
  release_tokens({equals, minus});
  chain_first(node_operand(a), dest, kOpNegLoad);
}

// inc and dec: dest = dest op 1, in place.
void step_by_one(const AssignRules &rules, node *keyword, node *dest, const char *sim_op, int op) {
  // The simulation line reads "let", the destination, the destination again as operand, then the
  // step text, e.g. "\t+\t1".
  sim_start(keyword, "\tlet\t");
  ass_var(dest);
  sim_var(dest);
  ass_text(sim_op);
  rules.refuse_step_dest(dest);
  mark(rules, dest);
  emit_token_as(keyword, kLetCode);
  // The destination itself is the first operand, so there is no load element: one element applies
  // the constant 1 with op straight to dest.
  chain_first(value_operand(1), dest, op);
  chain_end();
  free_node(dest);
  fix_up(rules);
}

// For the BCD byte 0x42 (66): 66 / 16 = 4, plus 48 gives '4'; 66 & 15 = 2, plus 48 gives '2'.
constexpr DigitSteps kBcd2[] = {
    {2, {{kOpDiv, 16}, {kOpAdd, kCharZero}}},
    {2, {{kOpAnd, 15}, {kOpAdd, kCharZero}}},
};
// For 0x1234 (4660), the second digit is 4660 / 256 = 18, then 18 & 15 = 2, giving '2'. The mask
// drops the higher nibble that the division leaves.
constexpr DigitSteps kBcd4[] = {
    {2, {{kOpDiv, 4096}, {kOpAdd, kCharZero}}},
    {3, {{kOpDiv, 256}, {kOpAnd, 15}, {kOpAdd, kCharZero}}},
    {3, {{kOpDiv, 16}, {kOpAnd, 15}, {kOpAdd, kCharZero}}},
    {2, {{kOpAnd, 15}, {kOpAdd, kCharZero}}},
};
// For 254: 254 / 100 = 2 gives '2'; 254 / 10 = 25 and 25 % 10 = 5 gives '5'; 254 % 10 = 4 gives
// '4'.
constexpr DigitSteps kBin3[] = {
    {2, {{kOpDiv, 100}, {kOpAdd, kCharZero}}},
    {3, {{kOpDiv, 10}, {kOpMod, 10}, {kOpAdd, kCharZero}}},
    {2, {{kOpMod, 10}, {kOpAdd, kCharZero}}},
};
constexpr DigitSteps kBin5[] = {
    {2, {{kOpDiv, 10000}, {kOpAdd, kCharZero}}},
    {3, {{kOpDiv, 1000}, {kOpMod, 10}, {kOpAdd, kCharZero}}},
    {3, {{kOpDiv, 100}, {kOpMod, 10}, {kOpAdd, kCharZero}}},
    {3, {{kOpDiv, 10}, {kOpMod, 10}, {kOpAdd, kCharZero}}},
    {2, {{kOpMod, 10}, {kOpAdd, kCharZero}}},
};
// Only these exact counts pick the short tables. Any other count falls to the long table.
constexpr size_t kShortBcdDigits = 2;
constexpr size_t kShortBinDigits = 3;

}  // namespace

void plain_dest_prefix(node *first, node *dest, const char *mnemonic) {
  sim_start(first, mnemonic);
  ass_var(dest);
}

void open_command(node *first, const node *dest, int64_t bare_line, int code) {
  // first equals dest only when the form had no let keyword. Then a line record and the bare token
  // bits stand in for the keyword's token.
  if (first == dest) {
    command_at(bare_line, code);
    return;
  }
  emit_token_as(first, code);
}

void first_operation(const AssignRules &rules, node *a, const Operand &b, Destination dest, int op) {
  // With in_place true, V = V + 3 becomes one element (3, V, +). Otherwise V = W + 3 becomes two
  // elements: load W, then + 3.
  if (rules.in_place(a, dest.code)) {
    free_node(a);
    chain_first(b, dest, op);
    return;
  }
  chain_first(node_operand(a), dest, kOpLoad);
  chain_next(b, op);
}

// ---- Single-action forms ----

void assign_copy(const AssignRules &rules, node *first, node *dest, node *equals, node *src) {
  // The copy form uses the assign command, whose fields are the source operand and then the
  // destination, not a chain of elements.
  rules.dest_prefix(first, dest, "\tassign\t");
  sim_operand(src);
  mark(rules, dest);
  open_command(first, dest, dest->line, kAssignCode);
  free_node(equals);
  emit_operand(node_operand(src));
  emit_destination(dest);
  free_node(dest);
  fix_up(rules);
}

void assign_negate(const AssignRules &rules, node *first, node *dest, node *equals, node *minus,
                   node *src) {
  rules.dest_prefix(first, dest, "\tassign_1\t");
  sim_operand(src);
  negated_load(rules, first, dest, equals, minus, src);
  chain_end();
  free_node(dest);
  fix_up(rules);
}

// ---- Chained forms ----

// The plain form records the line of its '='.
void assign_math_head(const AssignRules &rules, node *first, node *dest, node *equals, node *a,
                      node *op, node *b) {
  rules.dest_prefix(first, dest, "\tlet\t");
  sim_math_operands(a, op, b);
  mark(rules, dest);
  // Unlike the other forms, the line record takes the '=' token's line rather than the
  // destination's.
  open_command(first, dest, equals->line, kLetCode);
  free_node(equals);
  first_operation(rules, a, node_operand(b), dest, op->tok);
  free_node(op);
  free_node(dest);
}

// Never in place.
void assign_neg_math_head(const AssignRules &rules, node *first, node *dest, node *equals,
                          node *minus, node *a, node *op, node *b) {
  // The first element must be the negated load of a, so first_operation and its in-place path are
  // not used.
  rules.dest_prefix(first, dest, "\tlet_1\t");
  sim_math_operands(a, op, b);
  negated_load(rules, first, dest, equals, minus, a);
  chain_next(node_operand(b), op->tok);
  free_node(op);
  free_node(dest);
}

void assign_not_head(const AssignRules &rules, node *first, node *dest, node *equals, node *not_word,
                     node *a) {
  rules.dest_prefix(first, dest, "\tlet\t");
  sim_operand(a);
  ass_text("\tXOR\t");
  ass_number(kAllOnes);
  mark(rules, dest);
  open_command(first, dest, dest->line, kLetCode);
  release_tokens({equals, not_word});
  // NOT is a XOR all-ones. Like the plain math head, it may start in place when a is the
  // destination's variable.
  first_operation(rules, a, value_operand(kAllOnes), dest, kOpXor);
  free_node(dest);
}

void assign_op_item(node *op, node *operand) {
  sim_start(operand, "\tlet_2\t");
  ass_math(op);
  sim_operand(operand);
  chain_next(node_operand(operand), op->tok);
  free_node(op);
}

void assign_chain_end(const AssignRules &rules) {
  // The end bit comes first so that the fix-up follows the command's last field.
  chain_end();
  fix_up(rules);
}

void assign_inc(const AssignRules &rules, node *keyword, node *dest) {
  step_by_one(rules, keyword, dest, "\t+\t1", kOpAdd);
}

void assign_dec(const AssignRules &rules, node *keyword, node *dest) {
  step_by_one(rules, keyword, dest, "\t-\t1", kOpSub);
}

// ---- Conversions into ASCII digits ----

DigitTable bcd_digits(size_t digits) {
  return digits == kShortBcdDigits ? DigitTable(kBcd2) : DigitTable(kBcd4);
}

DigitTable bin_digits(size_t digits) {
  return digits == kShortBinDigits ? DigitTable(kBin3) : DigitTable(kBin5);
}

void digit_lines(node *keyword, node *source, node *digit, const DigitSteps &steps) {
  sim_start(keyword, "\tlet\t");
  ass_var(digit);
  sim_var(source);
  for (int i = 0; i < steps.count; i++) {
    // Each operation after the first starts its own "let_2" line on the keyword.
    if (i > 0) sim_start(keyword, "\tlet_2");
    ass_text("\t");
    ass_math_value(steps.ops[i].op);
    ass_text("\t");
    ass_number(steps.ops[i].value);
  }
}

void digit_let(int64_t line, const Operand &source, node *digit, const DigitSteps &steps) {
  chain_start(line, source, digit, kOpLoad);
  // The middle digit of kBin3 yields four elements: load source, / 10, % 10, + 48.
  for (int i = 0; i < steps.count; i++) chain_next(value_operand(steps.ops[i].value), steps.ops[i].op);
  chain_end();
}

void check_digits(node *source, std::span<node *const> digits) {
  // More than three digits means the four-digit BCD or five-digit binary form. Two-digit and
  // three-digit forms only compare each digit variable with the source.
  bool word_source = digits.size() > kShortBinDigits;
  for (node *digit : digits) {
    if (word_source)
      check_clash(source, static_cast<int>(digit->value));
    else if (digit->value == source->value)
      yyerror("Variable cannot be source and destination!");
  }
}

}  // namespace stmt
