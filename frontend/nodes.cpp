// The parse-node pool and the symbol table.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "frontend/diag.h"
#include "frontend/node.h"
#include "frontend/profile.h"
#include "frontend/scanner.h"
#include "frontend/sym_index.h"

sym *sym_hash[SYM_BUCKETS];

namespace {

node *free_head = nullptr;
node *free_tail = nullptr;
constexpr int kBlockNodes = 32;

void push_tail(node *n) {
  n->lval = nullptr;
  if (free_tail)
    free_tail->lval = n;
  else
    free_head = n;
  free_tail = n;
}

// A block of 32 nodes: the first 31 go on the free list, the 31st taken
// first, and the 32nd is handed out at once.
node *more_nodes() {
  auto *block = static_cast<node *>(alloc(sizeof(node) * kBlockNodes, "more_nodes"));
  for (int i = kBlockNodes - 2; i >= 0; i--) push_tail(&block[i]);
  return &block[kBlockNodes - 1];
}

// Enters a zeroed entry under `name`: first in its hash chain, and the one
// the index finds for the name.
sym *enter(sym *s, const char *name) {
  // The entry is zeroed: a name cut at 31 characters stays terminated.
  memcpy(s->name, name, strnlen(name, sizeof s->name - 1));
  int h = hash_val(s->name);
  s->chain = sym_hash[h];
  sym_hash[h] = s;
  sym_index_add(s);
  return s;
}

sym *new_sym(const char *name, const char *purpose) {
  return enter(static_cast<sym *>(alloc(sizeof(sym), purpose)), name);
}

// Gives a reference node its symbol: pending on an undefined name, or the
// name's meaning when it is defined; a new name is entered undefined.
void attach(node *n, const char *name) {
  sym *s = sym_lookup(name);
  if (s && (s->flags & F_UNDEF)) {
    n->sp = s;
    n->flags |= F_UNDEF | F_LEAF;
    n->lval = s->refs;
    s->refs = n;
  } else if (s) {
    n->sp = s;
    n->tok = s->kind;
    n->flags |= F_LEAF;
    if (s->kind == leaf::T_CONST) n->flags |= F_CONST;
    n->value = s->value;
  } else {
    s = new_sym(name, "symbol add");
    s->flags = F_UNDEF;
    s->kind = 0;
    s->line = n->line;
    s->col = n->col;
    s->refs = n;
    n->flags |= F_UNDEF | F_LEAF;
    n->sp = s;
  }
}

}  // namespace

void *alloc(size_t size, const char *purpose) {
  void *p = calloc(1, size ? size : 1);
  if (!p) out_of_memory(purpose);
  return p;
}

node *new_node(int tok) {
  node *n = free_head;
  if (n) {
    free_head = n->lval;
    if (!free_head) free_tail = nullptr;
  } else {
    n = more_nodes();
  }
  n->lval = nullptr;
  n->tok = static_cast<uint8_t>(tok);
  n->line = line_num;
  n->col = static_cast<uint8_t>(col);
  n->flags = F_USED;
  return n;
}

int new_tok(int tok) {
  scan_value = new_node(tok);
  col += scan_length;
  return tok;
}

void free_node(node *n) {
  if (!n) return;
  if (!(n->flags & F_USED)) nerr(n, "Program contains Next without For!");
  sym_unlink(n);
  free(n->text);
  memset(n, 0, sizeof *n);
  push_tail(n);
}

void sym_unlink(node *n) {
  sym *s = n->sp;
  if (!s || !(s->flags & F_UNDEF)) return;
  for (node **p = &s->refs; *p; p = &(*p)->lval) {
    if (*p == n) {
      *p = n->lval;
      n->lval = nullptr;
      return;
    }
  }
}

int cmp_ncase(const char *a, const char *b) {
  for (;; a++, b++) {
    int ca = upper(static_cast<unsigned char>(*a));
    int cb = upper(static_cast<unsigned char>(*b));
    if (ca != cb || ca == 0) return ca - cb;
  }
}

// The index finds what a walk of the name's chain would find first.
sym *sym_lookup(const char *name) { return sym_index_find(name); }

node *sym_scan(const char *text, int kind) {
  node *n = new_node(kind);
  size_t len = strlen(text);
  col += static_cast<int>(len);
  if (len > 31) nerr(nullptr, "Symbol too long - %s", text);
  char name[32];
  memcpy(name, text, len + 1);
  if (len > 0 && name[len - 1] == ':') name[len - 1] = '\0';
  attach(n, name);
  return n;
}

node *sym_ref(const char *name, int kind) {
  node *n = new_node(kind);
  char buf[32];
  strncpy(buf, name, sizeof buf - 1);
  buf[sizeof buf - 1] = '\0';
  attach(n, buf);
  return n;
}

int sym_find(const char *name) {
  char buf[64];
  strncpy(buf, name, sizeof buf - 1);
  buf[sizeof buf - 1] = '\0';
  size_t len = strlen(buf);
  if (len > 0 && buf[len - 1] == ':') buf[len - 1] = '\0';
  sym *s = sym_lookup(buf);
  return s && !(s->flags & F_UNDEF) ? 1 : 0;
}

void init_symbols() {
  // The predefined entries, their chains and their index were made at
  // compile time; like all entries they live until the end of the run. A
  // second load (tests) enters a copy of the rows, hiding the first ones.
  static bool loaded = false;
  const SymbolTable &t = front_chip->symbols;
  if (!loaded && sym_index_preload(t.index, t.slots, t.names)) {
    loaded = true;
    memcpy(sym_hash, t.head, sizeof sym_hash);
    return;
  }
  loaded = true;
  auto *block = static_cast<sym *>(alloc(sizeof(sym) * (t.count ? t.count : 1), "symbol init"));
  for (size_t i = 0; i < t.count; i++) {
    sym *s = &block[i];
    memcpy(s->name, t.entry[i].name, sizeof s->name);
    s->value = t.entry[i].value;
    s->kind = t.entry[i].kind;
    s->flags = t.entry[i].flags;
    s->chain = sym_hash[t.bucket[i]];
    sym_hash[t.bucket[i]] = s;
    sym_index_add(s);
  }
}
