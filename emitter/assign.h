// The assignment forms that compile into one assign or let command, written
// alike by the generations that have them: V = X, V = -X, V = A op B ...,
// V = -A op B ..., V = NOT A ... (XOR with 65535), inc and dec, and the
// conversions into ASCII digits (one let command per digit). A generation
// gives its rules: what it writes around the destination, when a chain may
// start in place, whether the chip's need-fix hooks run, and the variables
// inc and dec refuse.
//
// The plain forms write their command token with a line record of their
// first token; the let forms write it from the let keyword's node. The
// chained forms write their command's first element as soon as its second
// operand has been read (a mid-rule action), each op_list item one further
// element, and the end bit at the statement's end.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>

#include "emitter/chain.h"

struct node;

namespace stmt {

struct AssignRules {
  // Starts the form's simulation line (mnemonic included) on first and
  // writes the destination: a generation may add notes or rename it first.
  void (*dest_prefix)(node *first, node *dest, const char *mnemonic);
  // dest = a op ... may start in place: a is the destination's variable
  // (never for the variables the generation excludes).
  bool (*in_place)(const node *a, int dest_code);
  // The destination is marked after the simulation line (check_need_fix)
  // and the chip's fix-up follows the last field (do_need_fix).
  bool need_fix;
  // Refuses a variable that inc and dec may not step.
  void (*refuse_step_dest)(const node *dest);
  // A chip's test of the destination once the simulation line is written,
  // before the destination is marked (nullptr: none).
  void (*check_dest)(node *dest) = nullptr;
};

// The destination prefix of a generation that adds nothing: the line and
// the destination's name.
void plain_dest_prefix(node *first, node *dest, const char *mnemonic);

// The command token: from the let keyword (first is not dest; the keyword is
// consumed), else a line record of bare_line and the token bits.
void open_command(node *first, const node *dest, int64_t bare_line, int code);
// The first element of dest = a op b: in place (b, dest, op), or load a and
// apply op to b. Consumes a (and b when it is a node operand).
void first_operation(const AssignRules &rules, node *a, const Operand &b, Destination dest, int op);

// ---- The forms; first is the let keyword, or the destination itself ----
void assign_copy(const AssignRules &rules, node *first, node *dest, node *equals, node *src);
void assign_negate(const AssignRules &rules, node *first, node *dest, node *equals, node *minus,
                   node *src);
void assign_math_head(const AssignRules &rules, node *first, node *dest, node *equals, node *a,
                      node *op, node *b);
void assign_neg_math_head(const AssignRules &rules, node *first, node *dest, node *equals,
                          node *minus, node *a, node *op, node *b);
void assign_not_head(const AssignRules &rules, node *first, node *dest, node *equals, node *not_word,
                     node *a);
// One op_list item: 1, operand field, operator code.
void assign_op_item(node *op, node *operand);
// The end of a chained form: the end bit (then the chip's fix-up).
void assign_chain_end(const AssignRules &rules);
// inc V and dec V: V = V + 1 and V = V - 1, in place.
void assign_inc(const AssignRules &rules, node *keyword, node *dest);
void assign_dec(const AssignRules &rules, node *keyword, node *dest);

// ---- Conversions into ASCII digits ----
// One operation of a digit: operator code and constant operand.
struct DigitOp {
  int op;
  int value;
};
// The operations of one digit (at most three).
struct DigitSteps {
  int count;
  DigitOp ops[3];
};
using DigitTable = std::span<const DigitSteps>;
// The digits of bcdtoascii (2 or 4) and of bintoascii (3 or 5).
DigitTable bcd_digits(size_t digits);
DigitTable bin_digits(size_t digits);
// The simulation lines of one digit, on the keyword: "\tlet\t" D "\t" S and
// the operations ("\tlet_2" for every operation after the first).
void digit_lines(node *keyword, node *source, node *digit, const DigitSteps &steps);
// The let command of one digit: digit = source, then the operations.
void digit_let(int64_t line, const Operand &source, node *digit, const DigitSteps &steps);
// The checks of the digit variables against the source: the short forms
// refuse a digit that is the source, the long forms need a word source that
// no digit overlaps.
void check_digits(node *source, std::span<node *const> digits);

}  // namespace stmt
