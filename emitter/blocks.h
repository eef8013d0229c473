// Conditions and the block statements built on them, as every generation
// with the condition command writes them: one-line if, block if with
// elseif/else/endif, and select/case/endselect. The firmware knows no blocks:
// each statement becomes conditional jumps and jumps at once, and every jump
// whose target lies ahead gets a zero label field that the statement reaching
// the target fills in. Field widths come from the chip's emitter profile; a
// generation's own checks (pointer variables, bit tests) stay in its folder.
#pragma once
#include <cstdint>
#include <vector>

#include "emitter/records.h"
#include "emitter/statements.h"

struct node;

namespace stmt {

// The condition command: a chain of comparisons and a jump taken when it holds.
constexpr int kIfCode = command_code(24);

// The codes a generation's grammar passes to the condition routines; a
// generation names them all with `using namespace stmt::condition_codes;`.
inline namespace condition_codes {

// Comparison codes of the condition command, as the operator is written.
enum CompareCode : int {
  CMP_LT = 1,
  CMP_GT = 2,
  CMP_NE = 3,
  CMP_EQ = 4,
  CMP_LE = 5,
  CMP_GE = 6,
};

// Link codes written after a comparison: the chain ends, or goes on with
// and or or. A negated chain writes the other link of each source word.
enum Connector : int { CONNECT_LAST = 0, CONNECT_AND = 2, CONNECT_OR = 3 };

}  // namespace condition_codes

// The code of the opposite comparison (its code XOR 7, which is 7 - code).
constexpr int kNegateCompare = 7;
constexpr int negated(int code) { return code ^ kNegateCompare; }

constexpr Connector other_link(Connector connector) {
  return connector == CONNECT_AND ? CONNECT_OR : CONNECT_AND;
}

// Block kinds of an endif_entry.
constexpr int kIfBlock = 0;
constexpr int kSelectAfterCase = 1;
constexpr int kSelectBeforeCase = 2;

// ---- Block state ----
extern std::vector<int32_t> if_stack;  // next-branch jumps, 0 .. if_idx - 1
extern int endif_unique;               // blocks opened so far (simulation file)
extern std::vector<int> endif_u;       // block number per nesting level
// The condition being compiled has had an and or or (reset by every
// statement that begins a condition: if, elseif, do, loop).
extern int andor_flag;
extern int case_list_flag;             // the last case item is a range's upper bound
extern int do_shift;                   // code still to be written in a do or loop condition

// The innermost open block (record 0 when none is open) and its number.
endif_entry &innermost_block();
int block_number();

// ---- Jumps ----
// Fills the label field at `field` with the bit cursor.
void fill_jump(int32_t field);
// A list of forward jumps, entries 1 .. count: reserves a zero label field
// at the bit cursor as the next entry, and fills them all (last first) with
// the bit cursor once their target is reached.
void reserve_jump(std::vector<int32_t> &jumps, int32_t &count);
void fill_jumps(const std::vector<int32_t> &jumps, int32_t count);
void emit_jump_token();
// The link and the comparison code that end a comparison.
void emit_condition_end(int connector, int code);

// ---- Comparisons ----
// v op x: the operand's field and the variable code; the operator node,
// whose token code is the comparison code, goes on to the enclosing rule.
node *compare(node *var, node *op, node *operand);
// A further comparison of a do or loop condition: the code is kept in
// do_shift and the operator released.
void compare_chained(node *var, node *op, node *operand, bool negated);
// The word on or off as the constant 1 or 0.
node *on_off(node *word, int value);

// ---- if ... then ----
void if_head(node *keyword);
// The if header with a chip's own mnemonic and command in place of "\tif\t"
// and the condition command (a port-qualified if).
void if_head_as(node *keyword, const char *mnemonic, int code);
// and/or: the previous comparison's link and code.
void if_andor(node *op, node *word, Connector connector);
void if_then_goto(node *op, node *then, node *label);
void if_then_gosub(node *op, node *then, node *label);
void if_then_block(node *op, node *then);
// The same, with the line that the generated jump and call record (else the
// label's line for the gosub form, the then word's for the block form).
void if_then_gosub_at(node *op, node *then, node *label, int64_t line);
void if_then_block_at(node *op, node *then, int64_t line);

// ---- elseif, else if, else, endif ----
// An elseif in a select before its first case would take the enclosing
// block's next-branch jump: it is refused.
void elseif_head(node *keyword, bool else_if);
// The elseif header with the messages, mnemonic and command of a chip's own
// form (a port-qualified elseif).
void elseif_head_as(node *keyword, const char *without_if, const char *without_case, const char *mnemonic,
                    int code);
// The part of elseif_head before the condition command's token: the checks
// (with the generation's messages), the end jump of the branch before, its
// next-branch jump filled, and the simulation line with `mnemonic`.
void elseif_branch(node *keyword, const char *without_if, const char *without_case, const char *mnemonic);
// The elseif condition is written negated: the other link of each word.
void elseif_andor(node *op, node *word, Connector connector);
void elseif_then(node *op, node *then);
void elseif_end();
void c_else(node *keyword);
void c_endif(node *keyword, bool end_if);

// ---- select, case, endselect ----
// The generation checks the variable first; the block's position is `at`.
void c_select(node *keyword, node *var, const node *at);
void case_op(node *keyword, node *op, node *value);
void case_head(node *keyword);
void case_first(node *value);
void case_range(node *low, node *high);
void case_comma();
void case_more(node *value);
void case_end();
void c_endselect(node *keyword, bool end_select);

}  // namespace stmt
