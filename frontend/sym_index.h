// The name index of the symbol table: finds a name's entry, without regard
// to case, in constant time however many names the program has. The hash
// chains of the table stay as they are; the index sits beside them.
#pragma once
struct sym;

// Makes `s` the entry found for its name (a newer entry of the same name
// hides the older one, as it stands before it in its chain).
void sym_index_add(sym *s);
// The entry of `name` (any case), or none.
sym *sym_index_find(const char *name);
