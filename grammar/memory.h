// Memory access commands: read, write, peek, poke, _peek, _poke, peeksfr,
// pokesfr and readtable, whose lists and word operands are unrolled into one
// command per byte; get, put, readmem and writemem are refused. Also the
// generated commands and expression chains that other statements compile
// into sequences (servopos off, pwmduty).
#pragma once
#include <cstdint>

struct node;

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
void memory_list_end();

void c_secretpeek(node *keyword, node *address, node *var);
void c_secretpoke(node *keyword, node *address, node *value);
void c_readmem(node *keyword);
void c_writemem(node *keyword);

// ---- Generated commands ----

// An operand field written from a value rather than a node: a constant, or
// the code of a variable.
struct MemOperand {
  bool constant;
  int64_t value;
};
MemOperand mem_const(int64_t value);
MemOperand mem_var(int code);
// The operand that a constant or variable node stands for; the node is
// left to the caller and not checked.
MemOperand mem_operand(const node *n);
void mem_emit_operand(MemOperand operand);

// Expression chain operator codes.
enum MemOperator : int {
  MEM_OP_LOAD = 1,
  MEM_OP_SUB = 2,
  MEM_OP_ADD = 3,
  MEM_OP_MUL = 4,
  MEM_OP_DIV = 7,
  MEM_OP_AND = 9,
  MEM_OP_OR = 11,
};
// An expression chain: the let command with its first operation (recorded
// at `line`), further operations, and the end bit.
void mem_chain_begin(int64_t line, MemOperand first, int destination, int op);
void mem_chain_step(MemOperand operand, int op);
void mem_chain_end();

// One memory command with a constant address, recorded at `line`. The read
// commands take a variable operand (its code is written), the write
// commands any operand.
enum MemCommandKind : int { MEM_SECRET_PEEK, MEM_SECRET_POKE, MEM_PEEKSFR, MEM_POKESFR };
void mem_command(int64_t line, MemCommandKind kind, int64_t address, MemOperand item);

// Variable codes of the scratch words H_W0 and H_W1.
int mem_scratch0();
int mem_scratch1();
