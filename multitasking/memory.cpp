// Memory access commands, unrolled into one command per byte by the shared
// statement of emitter/memory.h: this generation's command layouts, the
// memory ends at which its constant addresses wrap, and its refusals.
#include "multitasking/memory.h"

#include "emitter/memory.h"
#include "emitter/profile.h"
#include "frontend/diag.h"
#include "frontend/node.h"
#include "multitasking/commands.h"
#include "multitasking/notes.h"
#include "multitasking/parser.hpp"
#include "multitasking/profile.h"
#include "multitasking/simline.h"
#include "multitasking/state.h"


namespace mt {

namespace {

using stmt::kNoWrap;
using stmt::MemCommand;
using stmt::memory_read;
using stmt::memory_write;

constexpr int kSubCodeBits = 4;
constexpr int kReadtableSubCode = 14;

// Where a constant address wraps when it is advanced: the end of its memory.
int data_last() { return chip->data_last_address; }
int ram_last() { return chip->ram_last_address; }
int table_last() { return chip->table_last_address; }
int sfr_last() { return chip->sfr_last_address; }
int no_wrap() { return kNoWrap; }

// The head line of a word form names the keyword's line; a word list item
// merges without simulation lines.
constexpr stmt::MemoryRules kRules = {.word_line_on_address = false, .item_merge_lines = false};

constexpr MemCommand kRead = memory_read(kPeekCode, "\tread\t", "", "0", data_last);
constexpr MemCommand kPeek = memory_read(kPeekCode, "\tpeek\t", "", "10", ram_last);
constexpr MemCommand kSecretPeek = memory_read(kPeekCode, "\tpeek\t", "", "11", ram_last);
// The head's word wraps nowhere, a list item at the register memory's end.
constexpr MemCommand kPeeksfr = {kRegisterCode, stmt::kNoSubCode, 0, true, "\tpeeksfr\t", "0", "",
                                 no_wrap, sfr_last, no_wrap};
constexpr MemCommand kReadtable = {kEscapeCode, kReadtableSubCode, kSubCodeBits, true,
                                   "\treadtable\t", "1", "", table_last, table_last, table_last};
constexpr MemCommand kWrite = memory_write(kPokeCode, "\twrite\t", "", "0", data_last);
constexpr MemCommand kPoke = memory_write(kPokeCode, "\tpoke\t", "", "10", ram_last);
constexpr MemCommand kSecretPoke = memory_write(kPokeCode, "\tpoke\t", "", "11", ram_last);
// Only a word list item wraps, at the register memory's end.
constexpr MemCommand kPokesfr = {kRegisterCode, stmt::kNoSubCode, 0, false, "\tpokesfr\t", "1", "",
                                 no_wrap, no_wrap, sfr_last};

// The register addresses are tested before anything of the statement.
void check_sfr_address(const char *message, const node *address) {
  if (address->tok == T_CONST && chip->sfr_address_refused(address->value)) yyerror(message);
}

void head(const MemCommand &c, node *keyword, node *address, node *word, node *item) {
  free_node(word);
  stmt::memory_head(kRules, c, keyword, address, word != nullptr, item);
}

}  // namespace

void read_head(node *keyword, node *address, node *word, node *var) {
  head(kRead, keyword, address, word, var);
}

void peek_head(node *keyword, node *address, node *word, node *var) {
  head(kPeek, keyword, address, word, var);
}

void peeksfr_head(node *keyword, node *address, node *word, node *var) {
  check_sfr_address("Illegal peeksfr address", address);
  head(kPeeksfr, keyword, address, word, var);
}

void readtable_head(node *keyword, node *address, node *word, node *var) {
  note_q55(keyword, "readtable");
  head(kReadtable, keyword, address, word, var);
}

void write_head(node *keyword, node *address, node *word, node *value) {
  head(kWrite, keyword, address, word, value);
}

void poke_head(node *keyword, node *address, node *word, node *value) {
  head(kPoke, keyword, address, word, value);
}

void pokesfr_head(node *keyword, node *address, node *word, node *value) {
  check_sfr_address("Illegal pokesfr address", address);
  head(kPokesfr, keyword, address, word, value);
}

void get_head(node *) { missing_action("get_head"); }

void put_head(node *) { missing_action("put_head"); }

void c_secretpeek(node *keyword, node *address, node *var) {
  head(kSecretPeek, keyword, address, nullptr, var);
}

void c_secretpoke(node *keyword, node *address, node *value) {
  head(kSecretPoke, keyword, address, nullptr, value);
}

void c_readmem(node *) { missing_action("c_readmem"); }

void c_writemem(node *) { missing_action("c_writemem"); }

// ---- List items ----

void read_item(node *var) { stmt::memory_byte_item(var); }

void read_word_item(node *word, node *var) {
  free_node(word);
  stmt::memory_word_item(var);
}

void write_item(node *value) { stmt::memory_byte_item(value); }

void write_word_item(node *word, node *var) {
  free_node(word);
  stmt::memory_word_item(var);
}

}  // namespace mt
