// Parse nodes, the node pool and the symbol table.
#pragma once
#include <cstddef>
#include <cstdint>

// Token codes every generation's scanner returns: the leaf nodes and the
// line break. Each grammar declares the same numbers as its tokens; code
// outside the grammars names them through this namespace.
namespace leaf {
enum : int { T_CONST = 1, T_LABEL = 2, T_STRING = 3, T_VAR = 4, NEWLINE = 258 };
}

// Node and symbol flags.
enum : uint8_t {
  F_USED = 0x80,
  F_UNDEF = 0x20,
  F_CONST = 0x10,
  F_UNARY = 0x08,
  F_BINARY = 0x02,
  F_LEAF = 0x01,
};

struct sym;

struct node {
  node *lval;    // left operand or list successor; pending-list link
  node *rval;    // right or only operand
  node *third;   // never set by any routine; copied by dup_node
  uint8_t tok;   // token code, low 8 bits
  uint8_t flags;
  uint8_t col;   // 0-based column, low 8 bits
  int64_t line;  // 0-based line
  sym *sp;       // symbol of a label or variable node (or of a named constant)
  int64_t len;   // length of a string constant
  int64_t value; // number, label bit address or variable code
  char *text;    // owned text of a string constant (len bytes and a zero)
};

struct sym {
  sym *chain;
  uint8_t kind;  // T_CONST, T_LABEL or T_VAR once defined, else 0
  uint8_t flags; // F_UNDEF, F_CONST
  uint8_t col;
  int64_t line;
  int64_t value;
  node *refs;    // nodes that referred to the name while undefined
  char name[32]; // at most 31 characters
};

// One row of a chip's predefined-symbol table.
struct sym_init_entry {
  const char *name;
  uint16_t value;
  uint8_t kind;
  uint8_t flags;
};

constexpr int SYM_BUCKETS = 256;
extern sym *sym_hash[SYM_BUCKETS];

// Zeroed allocation; ends the run when memory is exhausted.
void *alloc(size_t size, const char *purpose);

node *new_node(int tok);
int new_tok(int tok);
void free_node(node *n);
void sym_unlink(node *n);
// A lower-case ASCII letter as its upper-case letter; other bytes unchanged.
constexpr int upper(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }
// The bucket of a name: the sum of its upper-case bytes, modulo the buckets.
constexpr int hash_val(const char *name) {
  unsigned sum = 0;
  for (const char *p = name; *p; p++) sum += static_cast<unsigned>(upper(static_cast<unsigned char>(*p)));
  return static_cast<int>(sum % SYM_BUCKETS);
}
int cmp_ncase(const char *a, const char *b);
sym *sym_lookup(const char *name);
node *sym_scan(const char *text, int kind);
// The lookup-or-create of sym_scan for a whole name given by the compiler
// itself: the scanner's column is left alone and no length check is made.
node *sym_ref(const char *name, int kind);
int sym_find(const char *name);
void init_symbols();
