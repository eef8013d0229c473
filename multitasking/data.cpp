// Data directives: eeprom (data) bytes into the data image, table bytes into
// the table image, while the source is parsed; tablecopy; the refused stack
// statements.
#include "multitasking/data.h"

#include <cstdint>

#include "emitter/emitter.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "multitasking/bus.h"
#include "multitasking/commands.h"
#include "multitasking/notes.h"
#include "multitasking/simline.h"
#include "multitasking/state.h"

namespace mt {

namespace {

constexpr int kTablecopyRegister = 117;

}  // namespace

// The Q55 note and count of every table statement, then the shared stages.
void table_start(node *keyword, node *start) {
  note_q55(keyword, "table");
  stmt::table_start(keyword, start);
}

void table_end(node *keyword) {
  note_q55(keyword, "table");
  stmt::table_end(keyword);
}

// Register access 117 with its two operands and no write/read bit.
void c_tablecopy(node *keyword, node *first, node *second) {
  note_q55(keyword, "tablecopy");
  sim_start(keyword, "\ttablecopy\t");
  ass_convar(first);
  sim_operand(second);
  emit_token_as(keyword, kRegisterCode);
  emit_constant_operand(kTablecopyRegister);
  emit_convar(first);
  emit_convar(second);
}

void push_refused() { missing_action("push_refused"); }
void pop_refused() { missing_action("pop_refused"); }
void pushram_refused() { missing_action("pushram_refused"); }
void popram_refused() { missing_action("popram_refused"); }

}  // namespace mt
