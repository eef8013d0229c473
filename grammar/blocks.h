// Conditions, if/elseif/else/endif blocks and select/case.
#pragma once
#include <cstdint>
#include <vector>

#include "grammar/state.h"

struct node;

namespace mt {

// Comparison codes of the conditional jump, as the operator is written; the
// negated code of a comparison is its code XOR 7.
enum CompareCode : int {
  CMP_LT = 1,
  CMP_GT = 2,
  CMP_NE = 3,
  CMP_EQ = 4,
  CMP_LE = 5,
  CMP_GE = 6,
};
constexpr int kNegate = 7;

// Connectors between condition items.
enum Connector : int { CONNECT_LAST = 0, CONNECT_AND = 2, CONNECT_OR = 3 };

// Block state.
extern std::vector<int32_t> if_stack;  // next-branch jumps, 0 .. if_idx - 1
extern int endif_unique;               // blocks opened so far (simulation file)
extern std::vector<int> endif_u;       // block number per nesting level
extern int andor_flag;                 // the if condition had an and or or
extern int case_list_flag;             // the last case item is a range's upper bound
extern int do_shift;                   // code still to be written in a do or loop condition

// The innermost open block (record 0 when none is open).
endif_entry &innermost_block();

// Shared by the blocks and the loops: fills the 14-bit label field at
// `field` with the bit cursor; writes the fixed fields of a jump.
void fill_jump(int32_t field);
// A list of forward jumps, entries 1 .. count: reserves a zero label field
// at the bit cursor as the next entry, and fills them all (last first) with
// the bit cursor once their target is reached.
void reserve_jump(std::vector<int32_t> &jumps, int32_t &count);
void fill_jumps(const std::vector<int32_t> &jumps, int32_t count);
void emit_jump_token();
void emit_conditional_token();
void emit_condition_end(int connector, int code);

// Operators: the node carries the comparison code (negated for the
// negated forms) in its token code.
node *log_op(node *op, int code);
node *not_log_op(node *op, int code);
// The comparison forms: the operand's field and the variable code; the
// operator node goes on to the enclosing rule. The chained forms keep the
// code in do_shift instead and release the operator.
node *compare(node *var, node *op, node *operand);
void compare_chained(node *var, node *op, node *operand, bool negated);
node *on_off(node *word, int value);
// The bit-test conditions (refused in this generation).
[[noreturn]] void compare_bit_set();
[[noreturn]] void compare_bit_clear();

// if ... then
void if_head(node *keyword);
// if porta, if portc and their elseif forms (refused in this generation).
[[noreturn]] void if_porta();
[[noreturn]] void if_portc();
void if_andor(node *op, node *keyword, int connector, const char *word);
void if_then_goto(node *op, node *then, node *go, node *label);
void if_then_gosub(node *op, node *then, node *gosub, node *label);
void if_then_block(node *op, node *then);

// elseif, else if, else, endif
void elseif_head(node *keyword, node *if_word, const char *refusal, const char *in_select);
void elseif_andor(node *op, node *keyword, int connector, const char *word);
void elseif_then(node *op, node *then);
void elseif_end();
void c_else(node *keyword);
void c_endif(node *keyword, const char *refusal);

// select, case, endselect
void c_select(node *keyword, node *case_word, node *var);
void case_op(node *keyword, node *op, node *value);
void case_head(node *keyword);
void case_first(node *value);
void case_range(node *low, node *to, node *high);
void case_comma(node *comma);
void case_more(node *value);
void case_end();
void c_endselect(node *keyword, const char *without_case, const char *without_select);

}  // namespace mt
