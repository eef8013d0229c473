// The legacy grammar's data directive and memory statements: eeprom (data),
// which places bytes into the data memory that shares the program's image,
// and peek, poke, read and write in their byte, word and list forms. The
// memory statements are the shared unrolled ones (emitter/memory.h), one
// command per byte. Each is a rule action: it takes the values of its rule's
// symbols (v[0] is $1) and gives the rule's value.
#pragma once

struct node;

namespace leg {

node *eeprom_start(node **v);      // after T_EEPROM T_CONST ',' '('
node *eeprom_end(node **v);        // T_EEPROM '(' data_list ')'
node *eeprom_byte(node **v);       // data_eeprom: T_CONST
node *eeprom_string(node **v);     // data_eeprom: T_STRING
// The same, where the data have a memory of their own (MEM2, filled upward
// from next_ee2).
node *eeprom_start_own_memory(node **v);
node *eeprom_byte_own_memory(node **v);
node *eeprom_string_own_memory(node **v);
// Points eeprom's start address and its bytes at the data memory of its own.
struct LegacyActionTable;
void use_own_data_memory(LegacyActionTable &t);

// The same items for a data memory of a chip's own: each byte is handed to
// `store`, which places it at the directive's next address. A number stores
// its low 8 bits, a string every byte of its text, zero bytes written as
// escapes included.
using DataByteStore = void (*)(int byte);
node *data_byte(node **v, DataByteStore store);    // data_eeprom: T_CONST
node *data_string(node **v, DataByteStore store);  // data_eeprom: T_STRING

// The first byte command, as soon as the second operand (or the word) is read.
node *peek_first(node **v);        // after T_PEEK cccvvv ',' T_VAR
node *peek_word_first(node **v);   // after T_PEEK cccvvv ',' T_WORD T_VAR
node *read_first(node **v);
node *read_word_first(node **v);
node *poke_first(node **v);        // after T_POKE cccvvv ',' cccvvv
node *poke_word_first(node **v);   // after T_POKE cccvvv ',' T_WORD T_VAR
node *write_first(node **v);
node *write_word_first(node **v);
// readmem A, V and writemem A, X: read and write of the program memory, the
// command of read or write with the mem bit 1; no list and no word form.
node *readmem(node **v);           // T_READMEM cccvvv ',' T_VAR
node *writemem(node **v);          // T_WRITEMEM cccvvv ',' cccvvv
// Further bytes of the lists, each as soon as it is read.
node *read_item(node **v);         // read_list: ',' T_VAR
node *read_word_item(node **v);    // read_list: ',' T_WORD T_VAR
node *write_item(node **v);        // write_list: ',' cccvvv
node *write_word_item(node **v);   // write_list: ',' T_WORD T_VAR
// The end of a list item, and of a word form: the address variable restored.
node *memory_item_end(node **v);
node *memory_word_end(node **v);

}  // namespace leg
