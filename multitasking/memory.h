// Memory access commands: read, write, peek, poke, _peek, _poke, peeksfr,
// pokesfr and readtable, whose lists and word operands are unrolled into one
// command per byte; get, put, readmem and writemem are refused.
#pragma once
#include <cstdint>

#include "emitter/memory.h"

struct node;

namespace mt {

// Statement heads, run as soon as the first variable or value has been read.
// `word` is the word marker's node in the word forms, null in the byte forms.
void read_head(node *keyword, node *address, node *word, node *var);
void peek_head(node *keyword, node *address, node *word, node *var);
void peeksfr_head(node *keyword, node *address, node *word, node *var);
void readtable_head(node *keyword, node *address, node *word, node *var);
void write_head(node *keyword, node *address, node *word, node *value);
void poke_head(node *keyword, node *address, node *word, node *value);
void pokesfr_head(node *keyword, node *address, node *word, node *value);
void get_head(node *keyword);
void put_head(node *keyword);

// List items, each compiled completely as soon as it has been read.
void read_item(node *var);
void read_word_item(node *word, node *var);
void write_item(node *value);
void write_word_item(node *word, node *var);
// End of a list item or of the statement: restores a variable address that
// the items advanced (once, at the first end that finds it advanced).
using stmt::memory_list_end;

void c_secretpeek(node *keyword, node *address, node *var);
void c_secretpoke(node *keyword, node *address, node *value);
void c_readmem(node *keyword);
void c_writemem(node *keyword);

}  // namespace mt
