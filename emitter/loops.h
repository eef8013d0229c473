// Loops as every generation with the condition command writes them: for/next,
// do/loop (with while or until at either end) and exit. Every loop becomes
// ordinary commands at once; forward jumps (out of a do, and every exit) get
// zero label fields, filled when the loop closes. Field widths come from the
// chip's emitter profile; a generation's checks of the loop variable stay in
// its folder, between the simulation line and the rest of the statement.
#pragma once
#include <cstdint>
#include <vector>

#include "emitter/blocks.h"

struct node;

namespace stmt {

// For loops: the number of the for statement whose record starts at each
// index of loop_stack (simulation file only).
extern std::vector<int> for_stack;
extern int topfor_idx;  // for statements compiled
extern int for_idx;     // number of the current one

// Do loops, per nesting level 1 .. do_idx.
extern std::vector<int32_t> do_stack;      // top of the loop
extern std::vector<int32_t> do_stack_end;  // label field of the do's exit jump, 0: none
extern int do_unique;                      // do statements compiled
extern std::vector<int> do_u;              // number of the do at each level

// The number of the innermost open do loop (0 when none is open).
int loop_number();

// The five for forms: the direction of the loop and whether a step is written.
// A generation's grammar names them with `using namespace stmt::for_forms;`.
inline namespace for_forms {
enum ForForm : int { FOR_TO, FOR_TO_STEP, FOR_TO_STEP_MINUS, FOR_DOWNTO_STEP, FOR_DOWNTO };
}  // namespace for_forms
constexpr bool counts_up(ForForm form) { return form == FOR_TO || form == FOR_TO_STEP; }

// for v = start to/downto limit [step s]: the simulation line, then (after
// the generation's check of the variable) the assign command and the loop
// record. A null step counts by 1.
void for_line(node *keyword, ForForm form, node *var, node *start, node *limit, node *step);
void for_open(node *keyword, node *var, node *equals, node *start, node *limit, node *step, ForForm form);
// next [v]: the simulation lines and the token, then (after the generation's
// check of the variable) the loop test and the jump back.
void next_head(node *keyword);
void next_close(node *var);

void do_head(node *keyword);
void do_plain();
void do_condition_end();
void loop_head(node *keyword);
void loop_plain();
void loop_condition_end();
void loop_end();
// The first comparison of a do or loop condition (word: "while" or "until")
// and each further and/or of its chain; a negated chain writes the other link.
void condition_first(node *keyword, const char *word, node *op, bool negated);
void condition_connector(node *word, Connector connector, bool negated);

void c_exit(node *keyword);
// if ... then exit: the condition command's own label field is the exit.
void if_then_exit(node *op, node *then);

}  // namespace stmt
