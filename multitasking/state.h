// Working values shared by the statement actions of the multitasking
// generation. The records the wrap-up and the link read are the emitter's
// (emitter/records.h).
#pragma once
#include <cstdint>
#include <vector>

#include "emitter/memory.h"
#include "emitter/records.h"
#include "emitter/statements.h"

struct node;

namespace mt {

// on ... gosub and the firmware notes.
using stmt::ongosub_idx;
using stmt::saveline;
extern int64_t firmware_lineno;
extern uint8_t firmware_col;

// Bit address of a field reserved by a statement until a later action of
// the same statement fills it (lookup/lookdown destination, and others).
extern int push;

// List state of the statements that unroll a list: the head sets it, the
// list items and the statement's end read and change it.
using stmt::read_counter;  // address advances made within the statement
extern int current_cmd;   // the statement, by its keyword's token code
using stmt::current_tok;  // kind of the address operand: constant 1, variable 4
using stmt::current_val;  // the current constant address, or the address variable's code

// Statement whose data list (i2c_list, i2cin_list) is being read, set by its
// head before the first item. The items are written alike for every owner;
// the value lets an item tell its statement apart where a chip needs it.
enum ListOwner : int { LIST_NONE, LIST_READI2C, LIST_WRITEI2C, LIST_TUNE, LIST_PUSH, LIST_POP };
extern int list_owner;

// Pending next-branch jumps of if and select blocks.
using stmt::if_idx;

}  // namespace mt
