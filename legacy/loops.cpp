// The legacy grammar's loops: the shared loop routines, with the note for a
// do or loop condition that compares a bit variable.
#include "legacy/loops.h"

#include <initializer_list>

#include "emitter/loops.h"
#include "frontend/node.h"
#include "legacy/blocks.h"
#include "legacy/notes.h"

namespace leg {

namespace {

using stmt::ForForm;

// The to or downto word, the step word and the '-' write nothing.
void for_loop(node **v, node *limit, node *step, ForForm form, std::initializer_list<node *> words) {
  stmt::release_tokens(words);
  stmt::for_line(v[0], form, v[1], v[3], limit, step);
  stmt::for_open(v[0], v[1], v[2], v[3], limit, step, form);
}

}  // namespace

// ---- for, next ----
// v: for, V, '=', S, to or downto, E [, step [, '-'], P]

node *for_to(node **v) {
  for_loop(v, v[5], nullptr, stmt::FOR_TO, {v[4]});
  return nullptr;
}

node *for_to_step(node **v) {
  for_loop(v, v[5], v[7], stmt::FOR_TO_STEP, {v[4], v[6]});
  return nullptr;
}

node *for_to_step_down(node **v) {
  for_loop(v, v[5], v[8], stmt::FOR_TO_STEP_MINUS, {v[4], v[6], v[7]});
  return nullptr;
}

node *for_downto_step(node **v) {
  for_loop(v, v[5], v[7], stmt::FOR_DOWNTO_STEP, {v[4], v[6]});
  return nullptr;
}

node *for_downto(node **v) {
  for_loop(v, v[5], nullptr, stmt::FOR_DOWNTO, {v[4]});
  return nullptr;
}

node *next_loop(node **v) {
  stmt::next_head(v[0]);
  stmt::next_close(nullptr);
  return nullptr;
}

node *next_var(node **v) {
  stmt::next_head(v[0]);
  stmt::next_close(v[1]);
  return nullptr;
}

// ---- do, loop ----

node *do_head(node **v) {
  firmware_clear();
  stmt::do_head(v[0]);
  return nullptr;
}

node *do_end(node **) {
  note_bit_variable();
  return nullptr;
}

node *do_plain(node **) {
  stmt::do_plain();
  return nullptr;
}

// do while: the loop ends when the written condition fails.
node *do_while_first(node **v) {
  stmt::condition_first(v[0], "while", v[1], true);
  return nullptr;
}

node *do_until_first(node **v) {
  stmt::condition_first(v[0], "until", v[1], false);
  return nullptr;
}

node *do_condition_end(node **) {
  stmt::do_condition_end();
  return nullptr;
}

node *loop_head(node **v) {
  firmware_clear();
  stmt::loop_head(v[0]);
  return nullptr;
}

node *loop_end(node **) {
  stmt::loop_end();
  note_bit_variable();
  return nullptr;
}

node *loop_plain(node **) {
  stmt::loop_plain();
  return nullptr;
}

node *loop_while_first(node **v) {
  stmt::condition_first(v[0], "while", v[1], false);
  return nullptr;
}

// loop until: the jump back is taken while the written condition fails.
node *loop_until_first(node **v) {
  stmt::condition_first(v[0], "until", v[1], true);
  return nullptr;
}

node *loop_condition_end(node **) {
  stmt::loop_condition_end();
  return nullptr;
}

node *chain_and(node **v) {
  stmt::condition_connector(v[0], stmt::CONNECT_AND, false);
  return nullptr;
}

node *chain_or(node **v) {
  stmt::condition_connector(v[0], stmt::CONNECT_OR, false);
  return nullptr;
}

node *negated_chain_or(node **v) {
  stmt::condition_connector(v[0], stmt::CONNECT_OR, true);
  return nullptr;
}

node *negated_chain_and(node **v) {
  stmt::condition_connector(v[0], stmt::CONNECT_AND, true);
  return nullptr;
}

// The end of a chain writes "\tover" with the condition's last code, which
// the do or loop writes when its whole condition has been read.
node *condition_chain_over(node **) { return nullptr; }

// ---- exit ----

node *exit_loop(node **v) {
  stmt::c_exit(v[0]);
  return nullptr;
}

}  // namespace leg
