// Assignments, the expression chain, operators, inc/dec.
//
// The chip computes values only through two commands: the assign command
// (token 10: source operand field, destination code) and the expression
// chain (token 21: first operand field, destination code, first operator,
// then per further operation 1, operand field, operator, and the end bit 0).
// Every statement that computes a value writes them through the helpers below.
#pragma once
#include <cstdint>

struct node;

// Keyword codes whose low bits are the let (21) and assign (10) command tokens.
constexpr int kLetCode = 85;
constexpr int kAssignCode = 74;
// First-operator codes that are no source operator: the load and the negated load.
constexpr int kOpLoad = 1;
constexpr int kOpNegLoad = 0;
// Operator codes the statements add themselves.
constexpr int kOpSub = 2, kOpAdd = 3, kOpMod = 6, kOpDiv = 7, kOpAnd = 9, kOpOr = 11, kOpXor = 13;
// Variable codes with rules of their own.
constexpr int kCodeAtBptr = 121, kCodeAtBptrInc = 123, kCodeAtBptrDec = 125;
constexpr int kCodeScratch = 113;  // level-1 bracket temporary, scratch word of compiled sequences

// ---- Helpers for every statement that writes these commands ----
// Operand field of a variable code (flag 0, code).
void operand_code(int code);
// Operand field of a constant value (flag 1, constant field).
void operand_value(int value);
// Line record and the command token of a keyword code (kLetCode, kAssignCode...).
void command_at(int64_t line, int code);
// Assign command: line record, token 10, source operand field (consumes src), destination code.
void assign_write(int64_t line, node *src, int dest_code);
// Assign command with a variable code as its source.
void assign_write_code(int64_t line, int src_code, int dest_code);
// Opens a chain: line record, token 21, first operand field (consumes first), destination code, operator.
void chain_start(int64_t line, node *first, int dest_code, int op);
// Opens a chain whose first operand is a variable code.
void chain_start_code(int64_t line, int first_code, int dest_code, int op);
// Continues an open chain: 1, operand field (consumes operand), operator.
void chain_next(node *operand, int op);
// Continues an open chain with a constant operand.
void chain_next_value(int value, int op);
// Continues an open chain with a variable-code operand.
void chain_next_code(int code, int op);
// Ends an open chain with the end bit 0.
void chain_end();
// True when a chain may start in place: first is the variable dest_code, not a pointer-access code.
bool chain_in_place(const node *first, int dest_code);
// Opens a chain for dest = a op b: the in-place start (b, dest, op) or load a then op b; consumes a and b.
void chain_start_binary(int64_t line, node *a, node *b, int dest_code, int op);
// Refuses @bptrdec and @bptrinc (and @bptr when bptr_too) as a destination variable.
void refuse_pointer_destination(const node *var, bool bptr_too);
// The _sticky_task fields (token 12, constants 36 and value, bits 1 1) with a line record.
void sticky_task_fields(int64_t line, int value);

// ---- Statement actions ----
// x = a op b ... (row M) and the let form; first is the variable or let.
void assign_math_head(node *first, node *dest, node *equals, node *a, node *op, node *b);
// x = -a op b ... (row L).
void assign_neg_math_head(node *first, node *dest, node *equals, node *minus, node *a, node *op, node *b);
// x = NOT a ... (row T).
void assign_not_head(node *first, node *dest, node *equals, node *not_word, node *a);
// x = a NAND b ... and x = a NOR b ... (rows A and O); op_code is AND or OR.
void assign_nandnor_head(node *first, node *dest, node *equals, node *a, node *word, node *b,
                         const char *name, int op_code);
// x = unary a ...: refused by this chip after the outpinsC note.
[[noreturn]] void assign_unary(node *first, node *dest);
// One op_list item: 1, operand field, operator code.
void assign_op_item(node *op, node *operand);
// The end of a chained form: the end bit.
void assign_chain_end();
// x = y (row C); let_word is the let keyword or nullptr.
void assign_copy(node *let_word, node *dest, node *equals, node *src);
// x = -y (row N).
void assign_negate(node *let_word, node *dest, node *equals, node *minus, node *src);
// inc x and dec x.
void assign_inc(node *keyword, node *dest);
void assign_dec(node *keyword, node *dest);
