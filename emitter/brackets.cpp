// The lett statement's state machine and the let commands of its levels.
#include "emitter/brackets.h"

#include "emitter/chain.h"
#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/statements.h"
#include "frontend/diag.h"
#include "frontend/node.h"

namespace stmt {

namespace {

// Operand field of a level's variable (flag 0, its code).
void bracket_operand(int level) {
  emit_bit(0);
  emit_bracket(level);
}

// A new let command for a level; its simulation line is left open.
void open_level_command(node *bracket) {
  sim_start(bracket, "\tlet_push");
  sim_start(bracket, "\tlet\t");
  emit_token_as(bracket, kLetCode);
}

}  // namespace

int bracket_stack = 0;
int bracket_pointer = LETT_START;
int bracket_maths_last = 0;

void lett_start(node *keyword, node *dest, node *equals, int command_code, bool mark_dest) {
  check_var(dest);
  bracket_stack = 0;
  bracket_pointer = LETT_START;
  bracket_original = static_cast<int>(dest->value);
  // The mark may write notes: before the line, which the first item of the
  // right side goes on writing.
  if (mark_dest) check_need_fix(dest);
  sim_start(keyword, "\tlet\t");
  ass_var(dest);
  ass_text("\t");
  emit_token_as(keyword, command_code);
  free_node(dest);
  free_node(equals);
}

// '(' directly after a constant or variable would end the open command
// without its operator, and the bits after it would start no command.
void lett_open(node *bracket) {
  if (bracket_pointer == LETT_CLOSE) yyerror("Invalid mathematical equation - ( cannot directly follow )");
  if (bracket_pointer == LETT_OPERAND)
    yyerror("Invalid mathematical equation - ( cannot directly follow constant/variable");
  int level = bracket_stack;
  if (level + 1 > emit_chip->bracket_levels) yyerror("Mathematical equation too complex - exceeds stack");
  bracket_stack = level + 1;
  if (bracket_pointer == LETT_OPERATOR) {
    // The open command applies the pending operator to the inner temporary.
    emit_bit(1);
    bracket_operand(level + 1);
    emit_operator(bracket_maths_last);
    sim_start(bracket, "\tlet_2\t");
    ass_math_value(bracket_maths_last);
    ass_text("\t");
    ass_bracket(level + 1);
  } else {
    // Start or '(' : the level loads the inner temporary, a complete command.
    bracket_operand(level + 1);
    emit_bracket(level);
    emit_operator(kOpLoad);
    if (bracket_pointer == LETT_OPEN) {
      ass_bracket(level);
      ass_text("\t");
    }
    ass_bracket(level + 1);
  }
  chain_end();
  open_level_command(bracket);
  bracket_pointer = LETT_OPEN;
}

void lett_close(node *bracket) {
  int level = bracket_stack - 1;
  if (level < 0) yyerror("Invalid mathematical equation - ) before (");
  if (bracket_pointer == LETT_OPEN) yyerror("Invalid mathematical equation - no data between brackets");
  if (bracket_pointer == LETT_OPERATOR)
    yyerror("Invalid mathematical equation - ) cannot follow operator");
  bracket_stack = level;
  chain_end();
  sim_start(bracket, "\tlet_pop");
  // The outer level continues from its own variable.
  sim_start(bracket, "\tlet\t");
  ass_bracket(level);
  ass_text("\t");
  ass_bracket(level);
  ass_text("\t");
  emit_token_as(bracket, kLetCode);
  bracket_operand(level);
  emit_bracket(level);
  emit_operator(kOpLoad);
  bracket_pointer = LETT_CLOSE;
}

// An operator as the first item would stand where the first operand belongs.
void lett_operator(node *op) {
  if (bracket_pointer == LETT_OPERATOR) yyerror("Invalid mathematical equation - double operator");
  if (bracket_pointer == LETT_OPEN) yyerror("Invalid mathematical equation - operator cannot follow (");
  if (bracket_pointer == LETT_START)
    yyerror("Invalid mathematical equation - operator cannot start equation");
  bracket_maths_last = op->tok;
  free_node(op);
  bracket_pointer = LETT_OPERATOR;
}

void lett_operand(node *operand) {
  if (bracket_pointer == LETT_OPERAND) yyerror("Invalid mathematical equation - double operator");
  if (bracket_pointer == LETT_CLOSE)
    yyerror("Invalid mathematical equation - constant/variable cannot follow )");
  if (bracket_pointer == LETT_OPERATOR) {
    sim_start(operand, "\tlet_2\t");
    ass_math_value(bracket_maths_last);
    sim_operand(operand);
    chain_next(node_operand(operand), bracket_maths_last);
  } else {
    // Start or '(' : the operand is loaded into the level's variable.
    if (bracket_pointer == LETT_OPEN) {
      ass_bracket(bracket_stack);
      ass_text("\t");
    }
    ass_convar(operand);
    emit_convar(operand);
    emit_bracket(bracket_stack);
    emit_operator(kOpLoad);
  }
  bracket_pointer = LETT_OPERAND;
}

// A right side without any item would leave the command without its first
// operation.
void lett_end() {
  if (bracket_stack < 0) yyerror("Invalid mathematical equation  - missing (");
  if (bracket_stack > 0) yyerror("Invalid mathematical equation  - missing )");
  if (bracket_pointer == LETT_START) yyerror("Invalid mathematical equation - no data after =");
  chain_end();
  if (bracket_pointer == LETT_CLOSE) ass_text("\n0\tlet_ignore_last");
}

}  // namespace stmt
