// Symbol definitions, labels, the symbol directive's folding, node
// duplication and the simulation-file writer.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frontend/diag.h"
#include "frontend/globals.h"
#include "frontend/node.h"
#include "frontend/symdef.h"

using leaf::T_CONST;
using leaf::T_LABEL;
using leaf::T_STRING;
using leaf::T_VAR;

// Writes nothing unless use_ofp_file is set, so every caller may emit freely; when writing is on,
// a null ofp stops the run.
void emit(const char *format, ...) {
  if (!use_ofp_file) return;
  if (!ofp) fatal("NULL ofp!");
  va_list args;
  va_start(args, format);
  vfprintf(ofp, format, args);
  va_end(args);
}

void emit_raw(const char *text, size_t len) {
  if (!use_ofp_file) return;
  if (!ofp) fatal("NULL ofp!");
  fwrite(text, 1, len, ofp);
}

// Resolves a symbol on its first definition. Each reference node made while it was undefined waits
// on s->refs, linked through lval; every one gets the value, the kind as its token and F_CONST for
// constants, and its lval is cleared. The list is detached first so that the symbol holds no
// pending references once defined.
void sym_def(node *n, int64_t value, int kind) {
  if (!n) return;
  sym *s = n->sp;
  if (!s || !(s->flags & F_UNDEF)) nerr(n, "Symbol is already defined!");
  if (kind == T_CONST) s->flags |= F_CONST;
  node *pending = s->refs;
  s->refs = nullptr;
  s->value = value;
  s->flags &= static_cast<uint8_t>(~F_UNDEF);
  s->kind = static_cast<uint8_t>(kind);
  while (pending) {
    node *following = pending->lval;
    pending->value = value;
    pending->lval = nullptr;
    pending->tok = static_cast<uint8_t>(kind);
    if (kind == T_CONST) pending->flags |= F_CONST;
    pending = following;
  }
}

// Marks an undefined symbol and its waiting references as labels with value 0, but leaves F_UNDEF
// and the refs list in place, so a later sym_def can still define it and patch those same nodes.
node *label_conv(node *n) {
  if (!n) return nullptr;
  sym *s = n->sp;
  if (!s) nerr(n, "label_conv: not linked to sym!");
  if (!(s->flags & F_UNDEF)) nerr(n, "Expected a label not the variable %s", s->name);
  s->kind = T_LABEL;
  for (node *p = s->refs; p; p = p->lval) {
    p->value = 0;
    p->tok = T_LABEL;
  }
  return n;
}

namespace {

// Folds a constant expression of the symbol directive; refused operators
// are reported at the second value's node.
uint64_t fold(uint64_t a, int code, uint64_t b, node *at) {
  // Codes 4 and 5 take the low and high 16 bits of the product: 0x300 * 0x100 = 0x30000 gives 0
  // and 3. Shift counts are masked to 63 so that no shift reaches the width of uint64_t. An
  // unlisted code leaves a as it is.
  switch (code) {
    case 2: return a - b;
    case 3: return a + b;
    case 4: return (a * b) & 0xFFFF;
    case 5: return (a * b) >> 16;
    case 6:
      if (b == 0) nerr(at, "Division by zero!");
      return a % b;
    case 7:
      if (b == 0) nerr(at, "Division by zero!");
      return a / b;
    case 8: return a & ~b;
    case 9: return a & b;
    case 10: return a | ~b;
    case 11: return a | b;
    case 12: return ~(a ^ b);
    case 13: return a ^ b;
    case 14: nerr(at, "MIN not supported");
    case 15: nerr(at, "MAX not supported");
    case 16: return a << (b & 63);
    case 17: return a >> (b & 63);
    case 18: nerr(at, "*/ not supported");
    case 19: nerr(at, "DIG not supported");
    case 20: nerr(at, "REV not supported");
    case 21: return ~(a & b);
    case 22: return ~(a | b);
    default: return a;
  }
}

}  // namespace

void c_symbol(node *keyword, node *name, node *equals, node *value) {
  free_node(equals);
  if (!value) nerr(name, "c_symbol: NULL valp!");
  if (name->tok != T_VAR) nerr(name, "c_symbol: bad varp tok = %s!", tok_name(name->tok));
  // Names longer than 30 characters are refused.
  if (strlen(name->sp ? name->sp->name : "") > 30) nerr(name, "Symbol too long - %s", name->sp->name);
  // The #SYMCON record is opened before sym_def and given its value after it. The value is printed
  // as a 32-bit int, so a wider value shows only its low 32 bits.
  if (value->tok == T_CONST) {
    emit("\n#SYMCON\t%s", name->sp->name);
    sym_def(name, value->value, T_CONST);
    emit("\t%d", static_cast<int32_t>(value->value));
    if (value->sp) emit("\t%s", value->sp->name);
  } else if (value->tok == T_VAR) {
    if (!value->sp) nerr(value, "c_symbol: NULL sp for varp!");
    if (value->sp->flags & F_UNDEF) nerr(value, "Unknown symbol - %s", value->sp->name);
    emit("\n#SYMVAR\t%s\t%s", name->sp->name, value->sp->name);
    sym_def(name, value->value, T_VAR);
  } else {
    nerr(value, "c_symbol: bad valp tok = %s!", tok_name(value->tok));
  }
  free_node(value);
  free_node(name);
  free_node(keyword);
}

void c_symbol_add(node *keyword, node *name, node *equals, node *value1, node *op, node *value2) {
  if (!value1) nerr(name, "c_symbol_add: NULL valp!");
  if (!value2) nerr(name, "c_symbol_add: NULL valp2!");
  for (node *v : {value1, value2}) {
    if (v->tok == T_VAR) nerr(v, "Incorrect symbol - %s", v->sp ? v->sp->name : "");
    if (v->tok != T_CONST) nerr(v, "c_symbol_add: bad valp tok = %s!", tok_name(v->tok));
  }
  uint64_t result = fold(static_cast<uint64_t>(value1->value), op->tok,
                         static_cast<uint64_t>(value2->value), value2);
  // The folded result replaces the first value, so c_symbol sees one constant node: 5 with code 2
  // and 3 gives 2.
  value1->value = static_cast<int64_t>(result);
  free_node(value2);
  free_node(op);
  c_symbol(keyword, name, equals, value1);
}

node *dup_node(node *n, int tok) {
  int code = tok > 0 ? tok : n->tok;
  node *copy;
  // Labels and variables are rebuilt by name through sym_ref and their fields copied one by one.
  // Other nodes are copied whole, with their text duplicated, len + 1 bytes including the
  // terminator, so the two nodes never share one string.
  if (n->tok == T_LABEL || n->tok == T_VAR) {
    copy = sym_ref(n->sp ? n->sp->name : "", n->tok);
    copy->rval = n->rval;
    copy->third = n->third;
    copy->col = n->col;
    copy->line = n->line;
    copy->len = n->len;
    copy->value = n->value;
  } else {
    copy = new_node(code);
    *copy = *n;
    if (n->text) {
      copy->text = static_cast<char *>(alloc(static_cast<size_t>(n->len) + 1, "String constant"));
      memcpy(copy->text, n->text, static_cast<size_t>(n->len) + 1);
    }
  }
  copy->tok = static_cast<uint8_t>(code);
  return copy;
}
