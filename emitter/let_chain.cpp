// The assign command and the let chain, with their operand fields, the
// steps of the source chains and the digit conversions.
#include "emitter/let_chain.h"

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"

namespace stmt {

namespace {

// The largest value a constant field holds. emit_operand sends anything above it on as 65536, so
// emit_word refuses the value instead of cutting it to its low bits.
constexpr uint64_t kLargestConstant = 65535;
constexpr int kCharZero = 48;  // '0'

// Each row is one digit's chain after the source is loaded. For the source 0x47 (71), the first
// row gives 71 / 16 = 4, plus 48 is 52. The second gives 71 & 15 = 7, plus 48 is 55.
constexpr DigitSteps kBcd2[] = {
    {2, {{kOpDiv, 16}, {kOpAdd, kCharZero}}},
    {2, {{kOpAnd, 15}, {kOpAdd, kCharZero}}},
};
constexpr DigitSteps kBcd4[] = {
    {2, {{kOpDiv, 4096}, {kOpAdd, kCharZero}}},
    {3, {{kOpDiv, 256}, {kOpAnd, 15}, {kOpAdd, kCharZero}}},
    {3, {{kOpDiv, 16}, {kOpAnd, 15}, {kOpAdd, kCharZero}}},
    {2, {{kOpAnd, 15}, {kOpAdd, kCharZero}}},
};
// For 255, the rows give 255 / 100 = 2, then 255 / 10 = 25 and 25 % 10 = 5, then 255 % 10 = 5,
// each plus 48.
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

// The first step's operator and constant share the "\tlet\t" line with the digit and the source.
// Each later step opens its own "\tlet_2" line on the keyword, and ass_text then adds the tab that
// this prefix lacks.
void digit_sim(node *keyword, node *source, node *digit, const DigitSteps &steps) {
  sim_start(keyword, "\tlet\t");
  ass_var(digit);
  sim_var(source);
  for (int i = 0; i < steps.count; i++) {
    if (i > 0) sim_start(keyword, "\tlet_2");
    ass_text("\t");
    ass_math_value(steps.ops[i].op);
    ass_text("\t");
    ass_number(steps.ops[i].value);
  }
}

}  // namespace

// Spans over the arrays above, one entry per digit variable in the order the statement names them.
const DigitTable kBcdTwoDigits(kBcd2);
const DigitTable kBcdFourDigits(kBcd4);
const DigitTable kBinThreeDigits(kBin3);
const DigitTable kBinFiveDigits(kBin5);

// ---- Operand fields ----

Operand value_operand(int64_t value) { return {Operand::VALUE, value, nullptr}; }

Operand code_operand(int code) { return {Operand::CODE, code, nullptr}; }

Operand node_operand(node *n) { return {Operand::NODE, 0, n}; }

Operand kept_operand(node *n) { return {Operand::KEPT_NODE, 0, n}; }

// A constant outside 0-65535 reaches the constant field writer as one that
// it refuses, not cut to its low bits.
void emit_operand(const Operand &operand) {
  switch (operand.kind) {
    case Operand::VALUE: {
      emit_bit(1);
      // A negative value wraps to a huge unsigned number here, so -1 is also sent on as 65536 and
      // refused.
      bool fits = static_cast<uint64_t>(operand.value) <= kLargestConstant;
      emit_word(static_cast<uint32_t>(fits ? operand.value : kLargestConstant + 1));
      return;
    }
    case Operand::CODE:
      emit_bit(0);
      emit_var_code(static_cast<int>(operand.value));
      return;
    case Operand::NODE:
      emit_convar(operand.n);
      return;
    // Writes the same fields as emit_convar but leaves the node alive. A node that is neither a
    // variable nor a constant writes nothing, as in emit_convar.
    case Operand::KEPT_NODE: {
      node *n = operand.n;
      if (n->tok == leaf::T_VAR) {
        check_var(n);
        emit_bit(0);
        emit_var_code(static_cast<int>(n->value));
      } else if (n->tok == leaf::T_CONST) {
        if (static_cast<uint64_t>(n->value) > kLargestConstant)
          nerr(n, "Values greater than 65535 are not supported!");
        emit_constant_operand(n->value);
      }
      return;
    }
  }
}

void emit_constant_operand(int64_t value) { emit_operand(value_operand(value)); }

void emit_var_code(int code) { emit_bits(code, emit_chip->var_bits); }

// The code is taken now, but the undefined-name check waits until emit_destination writes the
// field.
Destination::Destination(node *var_node) : code(static_cast<int>(var_node->value)), var(var_node) {}

void emit_destination(Destination dest) {
  // The check comes just before the code, so an undefined name is reported at the point where the
  // field is read.
  if (dest.var) check_var(dest.var);
  emit_var_code(dest.code);
}

// ---- Assign command and let chain ----

void assign_write(int64_t line, const Operand &src, Destination dest) {
  command_at(line, kAssignCode);
  emit_operand(src);
  emit_destination(dest);
}

void chain_first(const Operand &first, Destination dest, int op) {
  emit_operand(first);
  emit_destination(dest);
  emit_bits(op, kOperatorBits);
}

void chain_start(int64_t line, const Operand &first, Destination dest, int op) {
  command_at(line, kLetCode);
  chain_first(first, dest, op);
}

void chain_next(const Operand &operand, int op) {
  emit_bit(1);
  emit_operand(operand);
  emit_bits(op, kOperatorBits);
}

void chain_end() { emit_bit(0); }

// For x = x + 3 in place, the result is the one step 3 · x · add. For x = y + 3, y is loaded into
// x first, then a second step writes 1 · 3 · add.
void chain_first_binary(node *a, const Operand &b, Destination dest, int op, bool in_place) {
  if (in_place) {
    free_node(a);
    chain_first(b, dest, op);
    return;
  }
  chain_first(node_operand(a), dest, kOpLoad);
  chain_next(b, op);
}

void chain_op_item(node *op, node *operand) {
  sim_start(operand, "\tlet_2\t");
  ass_math(op);
  sim_operand(operand);
  // The operator node's tok is written directly as the 4-bit operator code.
  chain_next(node_operand(operand), op->tok);
  free_node(op);
}

// ---- Digit conversions ----

void digit_statement(node *keyword, node *source, node *digit, const DigitSteps &steps, int64_t line) {
  digit_sim(keyword, source, digit, steps);
  // The source is a kept operand, so the same node can be written again for each digit variable of
  // the conversion.
  chain_start(line, kept_operand(source), digit, kOpLoad);
  // For the bintoascii row {div 100, add 48}, the chain is: load source into digit, then 1 · 100 ·
  // div, then 1 · 48 · add, then the end bit.
  for (int i = 0; i < steps.count; i++) chain_next(value_operand(steps.ops[i].value), steps.ops[i].op);
  chain_end();
}

}  // namespace stmt
