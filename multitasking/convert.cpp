// Conversions into ASCII digits (one expression chain per digit), swap
// through the scratch word, random, lookup/lookdown with their destination
// written after the list, and the refused bit commands.
#include "multitasking/convert.h"

#include <vector>

#include "emitter/assign.h"
#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "multitasking/assign.h"
#include "multitasking/commands.h"
#include "multitasking/bus.h"
#include "multitasking/notes.h"
#include "multitasking/simline.h"
#include "multitasking/state.h"

namespace mt {

namespace {

constexpr int kRandomCode = command_code(16);

// digit = source, then the table's operations, as one chain; the source is
// checked for every digit.
void convert_digits(node *keyword, std::initializer_list<node *> vars,
                    std::initializer_list<node *> commas, stmt::DigitTable table) {
  node *source = *vars.begin();
  std::vector<node *> digits(vars.begin() + 1, vars.end());
  stmt::check_digits(source, digits);
  for (node *var : vars) refuse_pointer_variable(var, "for", true);
  for (size_t i = 0; i < digits.size(); i++) {
    bool last = i + 1 == digits.size();
    stmt::digit_lines(keyword, source, digits[i], table[i]);
    stmt::digit_let(last ? keyword->line : source->line, kept_operand(source), digits[i], table[i]);
  }
  release_tokens(vars);
  release_tokens(commas);
  free_node(keyword);
}

}  // namespace

void c_bcdtoascii(node *keyword, std::initializer_list<node *> vars,
                  std::initializer_list<node *> commas) {
  convert_digits(keyword, vars, commas, stmt::bcd_digits(vars.size() - 1));
}

void c_bintoascii(node *keyword, std::initializer_list<node *> vars,
                  std::initializer_list<node *> commas) {
  convert_digits(keyword, vars, commas, stmt::bin_digits(vars.size() - 1));
}

// The two values pass through the scratch word while other tasks are held;
// the variables the last two commands write pass the variable writer's checks.
void c_swap(node *keyword, node *first, node *comma, node *second) {
  sim_start(keyword, "\tswap\t");
  ass_var(first);
  sim_var(second);
  refuse_pointer_variable(first, "destination", true);
  refuse_pointer_variable(second, "destination", true);
  current_line = static_cast<int>(keyword->line);
  int a = static_cast<int>(first->value);
  int b = static_cast<int>(second->value);
  int scratch = h_w0_code();
  sticky_task(current_line, 1);
  check_var(second);
  assign_write(current_line, code_operand(b), scratch);
  check_var(first);
  assign_write(current_line, code_operand(a), second);
  assign_write(current_line, code_operand(scratch), first);
  sticky_task(current_line, 0);
  release_tokens({keyword, first, comma, second});
}

void c_random(node *keyword, node *var) {
  sim_start(keyword, "\trandom\t");
  ass_var(var);
  refuse_pointer_variable(var, "destination", false);
  emit_token_as(keyword, kRandomCode);
  emit_var(var);
}

void c_setbit(node *) { missing_action("c_setbit"); }

void c_togglebit(node *) { missing_action("c_togglebit"); }

void c_clearbit(node *) { missing_action("c_clearbit"); }

// ---- lookup and lookdown: 26, sub-code, value, destination code, items ----

void look_head(node *keyword, node *value, node *comma, node *bracket, int sub_code) {
  note_2c(keyword);
  sim_start(keyword, sub_code == 1 ? "\tlookup\t" : "\tlookdown\t");
  ass_convar(value);
  write_escape(keyword, sub_code);
  emit_convar(value);
  push = next;
  inc_next(emit_chip->var_bits);
  release_tokens({comma, bracket});
}

void look_separator(node *comma) {
  free_node(comma);
  emit_bit(1);
}

void look_list_end(node *bracket, node *comma) {
  release_tokens({bracket, comma});
  emit_bit(0);
}

void look_dest(node *var) { stmt::look_dest_at(var, push); }

}  // namespace mt
