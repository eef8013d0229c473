// Memory access and stack statements of the extended generation: the
// unrolled memory statements of emitter/memory.h with this generation's
// command layouts (every memory steps up to its last address, 255, or the
// chip's last address for get and put), the chip's notes of peek and poke
// above address 255, the poke addresses the chip refuses, the register
// addresses that peeksfr and pokesfr refuse, and the stack commands of the
// system command.
#include <cstdint>

#include "emitter/emitter.h"
#include "emitter/lists.h"
#include "emitter/memory.h"
#include "emitter/statements.h"
#include "extended/actions.h"
#include "extended/notes.h"
#include "extended/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"

using leaf::T_CONST;

namespace ext {

namespace {

using stmt::command_code;
using stmt::MemCommand;
using stmt::memory_read;
using stmt::memory_write;

constexpr int kPeekCode = command_code(46);      // peek and get
constexpr int kPokeCode = command_code(47);      // poke and put
constexpr int kReadCode = command_code(11);      // read and readtable
constexpr int kWriteCode = command_code(12);     // write
constexpr int kRegisterCode = command_code(28);  // special function register access
constexpr int kSystemCode = command_code(44);    // system command: 1, then a sub-code constant

// Where a constant address steps back to 0.
constexpr int64_t kLastByteAddress = 255;
constexpr int kLastMemoryAddress = 255;
int memory_last() { return kLastMemoryAddress; }
int store_last() { return chip->store_last_address; }  // get and put

// The register addresses that peeksfr and pokesfr may not reach: from 217
// on, and 166 to 168.
constexpr int64_t kFirstHighRegister = 217;
constexpr int64_t kFirstLowRefused = 166, kLastLowRefused = 168;

bool refused_register(const node *address) {
  if (address->tok != T_CONST) return false;
  int64_t a = address->value;
  return a >= kFirstHighRegister || (a >= kFirstLowRefused && a <= kLastLowRefused);
}

void check_peeksfr(const node *address) {
  if (refused_register(address)) yyerror("Illegal peeksfr address");
}

void check_pokesfr(const node *address) {
  if (refused_register(address)) yyerror("Illegal pokesfr address");
}

// The chip's refused poke addresses: in the byte form, once its line is
// written; in a further byte of its list, once the address has been stepped.
void check_poke_address(int64_t address) {
  for (int64_t refused : chip->poke_refused_addresses)
    if (address == refused) yyerror(chip->poke_refusal);
}

void check_poke(const node *address) {
  if (address->tok == T_CONST) check_poke_address(address->value);
}

void check_poke_item(int address) { check_poke_address(address); }

// A word form's line starts on the address; a word list item's merge writes
// its lines too.
constexpr stmt::MemoryRules kRules = {.word_line_on_address = true, .item_merge_lines = true};

constexpr MemCommand kPeek = memory_read(kPeekCode, "\tpeek\t", "", "0", memory_last);
constexpr MemCommand kGet = memory_read(kPeekCode, "\tget\t", "", "1", store_last);
constexpr MemCommand kPeeksfr =
    memory_read(kRegisterCode, "\tpeeksfr\t", "0", "", memory_last, check_peeksfr);
constexpr MemCommand kRead = memory_read(kReadCode, "\tread\t", "", "0", memory_last);
constexpr MemCommand kReadtable = memory_read(kReadCode, "\treadtable\t", "", "1", memory_last);
constexpr MemCommand kPoke = [] {
  MemCommand c = memory_write(kPokeCode, "\tpoke\t", "", "0", memory_last, check_poke);
  c.check_item_address = check_poke_item;
  return c;
}();
constexpr MemCommand kPut = memory_write(kPokeCode, "\tput\t", "", "1", store_last);
constexpr MemCommand kPokesfr =
    memory_write(kRegisterCode, "\tpokesfr\t", "1", "", memory_last, check_pokesfr);
constexpr MemCommand kWrite = memory_write(kWriteCode, "\twrite\t", "", "", memory_last);

void head(const MemCommand &c, node *keyword, node *address, node *item, bool word) {
  stmt::memory_head(kRules, c, keyword, address, word, item);
}

// The notes of a byte form of peek or poke at a constant address above 255,
// before its simulation line.
void high_address_notes(node *keyword, const node *address, bool word, const Note &note) {
  if (word || address->tok != T_CONST || address->value <= kLastByteAddress) return;
  write_note(note, keyword);
}

// The system command with a stack sub-code: its line, then its fields.
void system_command(node *keyword, const char *mnemonic, int sub_code) {
  stmt::sim_start(keyword, mnemonic);
  stmt::emit_token_as(keyword, kSystemCode);
  stmt::emit_const_operand(static_cast<uint32_t>(sub_code));
}

// Sub-codes of the stack commands.
constexpr int kPushSub = 16, kPopSub = 20, kPushramSub = 24, kPushramClearSub = 25,
              kPushramPopSub = 26, kPushramClearPopSub = 27, kPopramSub = 28;

}  // namespace

// ---- Read statements ----

void peek_head(node *keyword, node *address, node *target, bool word) {
  high_address_notes(keyword, address, word, chip->notes.peek_high);
  head(kPeek, keyword, address, target, word);
}

void get_head(node *keyword, node *address, node *target, bool word) {
  head(kGet, keyword, address, target, word);
}

void peeksfr_head(node *keyword, node *address, node *target, bool word) {
  head(kPeeksfr, keyword, address, target, word);
}

void read_head(node *keyword, node *address, node *target, bool word) {
  head(kRead, keyword, address, target, word);
}

void readtable_head(node *keyword, node *address, node *target, bool word) {
  head(kReadtable, keyword, address, target, word);
}

// ---- Write statements ----

void poke_head(node *keyword, node *address, node *value, bool word) {
  high_address_notes(keyword, address, word, chip->notes.poke_high);
  head(kPoke, keyword, address, value, word);
}

void put_head(node *keyword, node *address, node *value, bool word) {
  head(kPut, keyword, address, value, word);
}

void pokesfr_head(node *keyword, node *address, node *value, bool word) {
  head(kPokesfr, keyword, address, value, word);
}

void write_head(node *keyword, node *address, node *value, bool word) {
  head(kWrite, keyword, address, value, word);
}

// ---- List items ----

void read_item(node *var) { stmt::memory_byte_item(var); }

void read_word_item(node *var) { stmt::memory_word_item(var); }

void write_item(node *value) { stmt::memory_byte_item(value); }

void write_word_item(node *var) { stmt::memory_word_item(var); }

// ---- Stacks: push and pop carry the shared item lists ----

void push_head(node *keyword) { system_command(keyword, "\tpush\t", kPushSub); }

void pop_head(node *keyword) { system_command(keyword, "\tpop\t", kPopSub); }

void c_pushram(node *keyword) { system_command(keyword, "\tpushvar\t", kPushramSub); }

void c_pushram_clr(node *keyword) { system_command(keyword, "\tpushvar_clr\t", kPushramClearSub); }

void c_pushram_pop(node *keyword) { system_command(keyword, "\tpushvar_pop\t", kPushramPopSub); }

void c_pushram_clr_pop(node *keyword) {
  system_command(keyword, "\tpushvar_clr_pop\t", kPushramClearPopSub);
}

// The chip's notes before the simulation line.
void c_popram(node *keyword) {
  write_note(chip->notes.popram, keyword);
  system_command(keyword, "\tpopvar\t", kPopramSub);
}

}  // namespace ext
