// Symbol definitions, labels, the symbol directive and the simulation-file writer.
#pragma once
#include <cstddef>
#include <cstdint>

struct node;

// Formatted writer of the simulation file; nothing without -a or -m.
[[gnu::format(printf, 1, 2)]] void emit(const char *format, ...);
// Writes text of a given length unchanged (texts are data, not formats).
void emit_raw(const char *text, size_t len);

void sym_def(node *n, int64_t value, int kind);
node *label_conv(node *n);
void c_symbol(node *keyword, node *name, node *equals, node *value);
void c_symbol_add(node *keyword, node *name, node *equals, node *value1, node *op, node *value2);
node *dup_node(node *n, int tok);
