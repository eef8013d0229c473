// The assign command and the let command's chain, in the profile's widths.
#include "emitter/chain.h"

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"

namespace stmt {

namespace {

// The widest value a constant field holds; anything above it is passed on as 65536 so the field
// writer refuses it rather than truncating.
constexpr uint64_t kLargestConstant = 65535;

}  // namespace

int h_w0_code() { return emit_chip->bracket_first_code; }

// H_W1 is the second temporary, two codes above H_W0.
int h_w1_code() { return emit_chip->bracket_first_code + 2; }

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
      // The cast also catches negative values: -1 becomes a huge unsigned number, fails the test
      // and is written as 65536.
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
    // Unlike NODE, the node is not freed, so the same operand can be written into several
    // commands; a node that is neither variable nor constant writes nothing.
    case Operand::KEPT_NODE: {
      node *n = operand.n;
      if (n->tok == leaf::T_VAR) {
        check_var(n);
        emit_bit(0);
        emit_var_code(static_cast<int>(n->value));
      } else if (n->tok == leaf::T_CONST) {
        // After the error the value still goes through emit_constant_operand, so the field writer
        // sees 65536 as well.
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

void emit_operator(int op) { emit_bits(op, emit_chip->operator_bits); }

Destination::Destination(node *var_node) : code(static_cast<int>(var_node->value)), var(var_node) {}

void emit_destination(Destination dest) {
  // The check runs only for a node destination, just before its code, in the order the fields are
  // read.
  if (dest.var) check_var_operand(dest.var);
  emit_var_code(dest.code);
}

// ---- Assign command and let command ----

void assign_write(int64_t line, const Operand &src, Destination dest) {
  command_at(line, kAssignCode);
  emit_operand(src);
  emit_destination(dest);
}

void chain_first(const Operand &first, Destination dest, int op) {
  emit_operand(first);
  emit_destination(dest);
  emit_operator(op);
}

void chain_start(int64_t line, const Operand &first, Destination dest, int op) {
  command_at(line, kLetCode);
  chain_first(first, dest, op);
}

void chain_next(const Operand &operand, int op) {
  emit_bit(1);
  emit_operand(operand);
  emit_operator(op);
}

void chain_end() { emit_bit(0); }

void step_variable(int64_t line, int dest_code, int op, int value) {
  // The int code converts to a Destination without checks. For value 2 and kOpAdd this writes
  // token 21, flag 1, field 2, dest, op 3, then end bit 0.
  chain_start(line, value_operand(value), dest_code, op);
  chain_end();
}

}  // namespace stmt
