// Label fields and the records of labels still to be resolved: forward
// references, and the special labels that setint and the task commands need.
#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "emitter/records.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "frontend/symdef.h"

std::vector<lab_fix_entry> lab_fix;
int next_fix = 0;
std::vector<lab_fix_entry> lab_fix_int;
int next_fix_int = 0;
std::vector<lab_fix_entry> lab_fix_start[8];
int next_fix_start[8];

namespace {

constexpr const char *kStartLabels[8] = {"start0", "start1", "start2", "start3",
                                         "start4", "start5", "start6", "start7"};

// Stores a record at the list's count and counts it; the list grows as
// needed, so no program runs out of records.
void record(std::vector<lab_fix_entry> &list, int &count, const lab_fix_entry &entry) {
  if (count < 0) count = 0;
  if (static_cast<size_t>(count) >= list.size()) list.resize(static_cast<size_t>(count) + 1);
  list[static_cast<size_t>(count)] = entry;
  count++;
}

}  // namespace

// An undefined label (value 0) gets a zero field and a record with the
// position where its name was first used; the wrap-up fills it in.
void emit_label(node *n) {
  if (n->value == 0) {
    sym *s = n->sp;
    record(lab_fix, next_fix,
           {s ? s->name : "", next, s ? s->col : n->col, s ? s->line : n->line});
  }
  emit_bits(static_cast<int>(n->value), emit_chip->label_bits);
  free_node(n);
}

void emit_gosub_index() { emit_bits(next_gosub, emit_chip->gosub_index_bits); }

void check_gosub_room() {
  if (next_gosub > emit_chip->last_gosub_index) yyerror(emit_chip->gosub_limit_refusal);
}

void store_gosub_return(int32_t address) {
  check_gosub_room();
  Gosubs[next_gosub] = address;
  next_gosub++;
}

void emit_label_int(node *n) {
  record(lab_fix_int, next_fix_int, {"interrupt", next, n->col, n->line});
}

void emit_label_start(int task, node *n) {
  if (task < 0 || task > 7) return;
  record(lab_fix_start[task], next_fix_start[task], {kStartLabels[task], next, n->col, n->line});
}

// A label definition: the label takes the cursor's bit address, and the
// simulation file records it.
void put_label(node *n) {
  sym *s = n->sp;
  if (!s) nerr(n, "sym_def: not linked to sym!");
  if (!(s->flags & F_UNDEF)) nerr(n, "Duplicate label name - %s\n", s->name);
  sym_def(n, next, leaf::T_LABEL);
  emit("\n#LABEL\t%s\t%ld", s->name, static_cast<long>(n->line));
  ass_line(n);
  emit("\tlabel\t%s", s->name);
  free_node(n);
}
