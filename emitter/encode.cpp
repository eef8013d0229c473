// Field encoders: constant fields, command tokens, variable codes, operand
// fields, bracket temporaries and the word clash check.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/records.h"
#include "frontend/diag.h"
#include "frontend/node.h"

using leaf::T_CONST;
using leaf::T_VAR;

int clash_value = 0;
int bracket_original = 0;
int need_fix = 0;

namespace {

constexpr uint64_t kLargestConstant = 65535;

// Size classes of the constant field: the value bits of each class and the
// first value that no longer fits.
struct SizeClass {
  int bits;
  uint32_t limit;
};
constexpr SizeClass kSizeClasses[] = {{1, 2}, {4, 16}, {8, 256}, {16, 65536}};

const char *name_of(const node *n) { return n->sp ? n->sp->name : ""; }

bool undefined(const node *n) { return n->sp && (n->sp->flags & F_UNDEF); }

}  // namespace

void emit_word(uint32_t value) {
  if (value > kLargestConstant) fatal("%s", emit_chip->word_overflow_refusal);
  for (int cls = 0;; cls++) {
    if (value < kSizeClasses[cls].limit) {
      emit_bits(cls, 2);
      emit_bits(static_cast<int>(value), kSizeClasses[cls].bits);
      return;
    }
  }
}

// The whole 64-bit value is checked, so a constant that only fits in its
// low 32 bits (such as 2^32 + 5) is refused instead of being cut.
void emit_const(node *n) {
  if (static_cast<uint64_t>(n->value) > kLargestConstant)
    nerr(n, "Values greater than 65535 are not supported!");
  emit_word(static_cast<uint32_t>(n->value));
  free_node(n);
}

void emit_token(node *n) {
  emit_line(n->line);
  emit_bits(n->tok, emit_chip->token_bits);
  free_node(n);
}

void check_var(node *n) {
  if (undefined(n)) nerr(n, "Unknown symbol - %s", name_of(n));
}

void check_var_operand(node *n) {
  check_var(n);
  for (int code : emit_chip->absent_var_codes)
    if (n->value == code) nerr(n, emit_chip->absent_var_refusal, name_of(n));
}

void emit_var(node *n) {
  check_var_operand(n);
  emit_bits(static_cast<int>(n->value), emit_chip->var_bits);
  free_node(n);
}

void compare_var(node *next_node, node *for_node) {
  if (undefined(next_node)) nerr(next_node, "Unknown symbol - %s\n", name_of(next_node));
  if (next_node->value != for_node->value)
    nerr(next_node, "Incorrect next variable '%s' - should be '%s'\n", name_of(next_node),
         name_of(for_node));
  free_node(next_node);
}

void emit_convar(node *n) {
  if (n->tok == T_VAR) {
    emit_bit(0);
    emit_var(n);
  } else if (n->tok == T_CONST) {
    emit_bit(1);
    emit_const(n);
  }
}

void emit_bracket(int level) {
  if (level == 0)
    emit_bits(bracket_original, emit_chip->var_bits);
  else if (level >= 1 && level <= emit_chip->bracket_levels)
    emit_bits(emit_chip->bracket_first_code + 2 * (level - 1), emit_chip->var_bits);
}

// Only a variable node names a word variable: a constant of the same value
// is not one.
void check_clash(node *n, int other) {
  const WordVar *word = nullptr;
  if (n->tok == T_VAR)
    for (size_t i = 0; i < emit_chip->word_var_count && !word; i++)
      if (emit_chip->word_vars[i].code == n->value) word = &emit_chip->word_vars[i];
  if (!word) yyerror("Word variable required!");
  if (other == word->code) nerr(n, "%s", word->twice);
  if (word->low >= 0 && other == word->low) nerr(n, "%s", word->low_clash);
  if (word->high >= 0 && other == word->high) nerr(n, "%s", word->high_clash);
  clash_value = word->clash_value;
}

void check_need_fix(node *n) {
  need_fix = 0;
  if (emit_chip->check_need_fix) emit_chip->check_need_fix(n);
}

void do_need_fix() {
  if (emit_chip->do_need_fix) emit_chip->do_need_fix();
}

void fake_highlow(int command1, int value1, int command2, int value2) {
  for (auto [command, value] : {std::pair{command1, value1}, std::pair{command2, value2}}) {
    emit_line(current_line);
    emit_bits(command, emit_chip->token_bits);
    emit_bit(1);
    emit_word(static_cast<uint32_t>(value));
  }
}
