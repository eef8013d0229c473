// Memory statements that move one byte per command between a variable and a
// memory address: every list item and every word operand becomes a complete
// command of its own at the next address. A constant address is advanced
// here (wrapping at the end of its memory), a variable address by a let
// command that steps the variable before each further byte and one that
// restores it after the statement's last byte. A word travels low byte
// first; a word without byte halves of its own (the system words) moves its
// high byte through the scratch word H_W0, which a read then merges into the
// word (word = H_W0 * 256 + word) and a write first splits from it
// (H_W0 = word / 256).
//
// The head of a statement runs as soon as its first variable or value has
// been read, each list item as soon as it has been read, and the list ends
// (the lists are right-recursive) after the last item, then the statement's
// own end: the first end that finds the address variable stepped restores it.
#pragma once
#include <cstdint>

struct node;

namespace stmt {

// The last address of a memory, at which an advanced constant address wraps
// to 0, or kNoWrap.
constexpr int kNoWrap = -1;
using LastAddress = int (*)();

// The sub-code of a command that has none.
constexpr int kNoSubCode = -1;

// One memory command: the token (and sub-code), then the address, `before`,
// the item (a bare variable code when it reads, an operand field when it
// writes) and `after` (fixed bits written as '0' and '1').
struct MemCommand {
  int keyword_code;      // code whose low bits are the command token
  int sub_code;          // written after the token in sub_code_bits; kNoSubCode: none
  int sub_code_bits;
  bool reads;
  const char *mnemonic;  // simulation text, tabs included
  const char *before;
  const char *after;
  LastAddress head_word;  // the second byte of a word in the head
  LastAddress byte_item;  // a byte list item
  LastAddress word_item;  // each byte of a word list item
  // A check of the address, made after the head's simulation line in a byte
  // form (nullptr: none).
  void (*check_address)(const node *address) = nullptr;
  // A field of the label field's width right after the token (and
  // sub-code), reserved for the bit address of the command that follows and
  // filled as soon as the command's last bit is written.
  bool next_address_field = false;
  // A check of the constant address of each further byte item of a list,
  // made once the address has been stepped (nullptr: none).
  void (*check_item_address)(int address) = nullptr;
  // Fixed bits after the next-command field has been filled (so that field
  // holds their address), written as '0' and '1'.
  const char *after_next_field = "";
};

// A command without a sub-code whose constant addresses all wrap at one
// memory's end: a read into a variable, or a write of a value.
constexpr MemCommand memory_read(int code, const char *mnemonic, const char *before,
                                 const char *after, LastAddress last,
                                 void (*check_address)(const node *) = nullptr,
                                 bool next_address_field = false) {
  return {code, kNoSubCode, 0, true, mnemonic, before, after,
          last, last, last, check_address, next_address_field};
}
constexpr MemCommand memory_write(int code, const char *mnemonic, const char *before,
                                  const char *after, LastAddress last,
                                  void (*check_address)(const node *) = nullptr,
                                  bool next_address_field = false) {
  return {code, kNoSubCode, 0, false, mnemonic, before, after,
          last, last, last, check_address, next_address_field};
}

// A word operand's byte halves, low byte first.
struct WordHalves {
  int low;
  int high;
};

// What a generation's memory statements do differently.
struct MemoryRules {
  // The head line of a word form starts on the address operand's node (the
  // keyword's has been written already), else on the keyword's.
  bool word_line_on_address;
  // The merge of a word list item writes its two simulation lines too.
  bool item_merge_lines;
  // Checks a word operand against the address variable (its code, -1 for a
  // constant address) and gives the word's byte halves; the node stays with
  // the caller. nullptr: check_clash and the profile's word variables.
  WordHalves (*word_halves)(node *word, int address_var) = nullptr;
};

// List state: set by the head, read and changed by the items and the ends.
extern int read_counter;  // address advances made within the statement
extern int current_tok;   // kind of the address operand: constant 1, variable 4
extern int current_val;   // the current constant address, or the address variable's code

// The head: the first command (both bytes for a word form, whose variable
// must be a word; with a variable address it may not be that word or one of
// its bytes).
void memory_head(const MemoryRules &rules, const MemCommand &c, node *keyword, node *address,
                 bool word, node *item);
// List items, each compiled completely.
void memory_byte_item(node *item);
void memory_word_item(node *var);
// The end of a list item or of the statement.
void memory_list_end();

}  // namespace stmt
