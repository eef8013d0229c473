// for/next, do/loop and exit.
#pragma once
#include <cstdint>
#include <vector>

struct node;

namespace mt {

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

// The five for forms: which way the loop counts and which tests it makes.
enum ForForm : int { FOR_TO, FOR_TO_STEP, FOR_TO_STEP_MINUS, FOR_DOWNTO_STEP, FOR_DOWNTO };

void c_for(node *keyword, node *var, node *equals, node *start, node *end, node *step, ForForm form);
void c_next(node *keyword, node *var);

void do_head(node *keyword);
void do_plain();
void do_condition_end();
void loop_head(node *keyword);
void loop_plain();
void loop_condition_end();
void loop_end();
// The first comparison of a do or loop condition (written by log_expr) and
// each further and/or of its chain.
void condition_first(node *keyword, const char *word, node *op, bool negated);
void condition_connector(node *keyword, int connector, const char *word, const char *line_word);

void c_exit(node *keyword);
void if_then_exit(node *op, node *then, node *exit_word);

}  // namespace mt
