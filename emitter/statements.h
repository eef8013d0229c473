// Statement routines that the grammars of more than one generation call as
// they are, and the helpers and working state they share. What a generation
// writes differently stays in its own folder: a generation's routine there
// adds its notes or its own fields around the routine here, never repeats it.
// Field widths (command token, label, gosub index) and the image sizes come
// from the chip's emitter profile.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

struct node;

namespace stmt {

// ---- Command tokens ----
// Command keywords have the codes 64 upward, so that the low bits of a
// keyword's code are its command token.
constexpr int kFirstCommandCode = 64;
constexpr int command_code(int token) { return kFirstCommandCode + token; }
constexpr int kGosubCode = command_code(14);   // gosub: its gosub index and label follow
constexpr int kGotoCode = command_code(25);    // jump
constexpr int kBranchCode = command_code(26);  // computed jump (after the profile's sub-code bits)
constexpr int kReturnCode = command_code(27);  // return
constexpr int kDebugCode = command_code(30);   // debug

// A line record, then the command token of a keyword code.
void command_at(int64_t line, int code);
// The command token of `code` written through the keyword node (its line
// recorded, the node consumed).
void emit_token_as(node *keyword, int code);
// Releases the nodes of a statement that nothing writes (punctuation and
// fixed words); null entries are skipped.
void release_tokens(std::initializer_list<node *> nodes);

// ---- Simulation-file lines ----
// The start of a statement's line: its number (from the keyword) and the mnemonic.
void sim_start(node *keyword, const char *mnemonic);
// The same for a line number without its node: a command generated for a
// statement, or one written after its node was released.
void sim_start_at(int64_t line, const char *mnemonic);
// "\t" and a constant or variable operand.
void sim_operand(node *n);
// "\t" and a variable.
void sim_var(node *var);
// A firmware note text followed by "line # %ld, char # %d" of the keyword.
void note_at(node *keyword, const char *text);

// The bytes of a string constant (one NUL byte for a string without text).
std::string_view string_bytes(const node *s);

// ---- Working state ----
// Pending next-branch jumps of if and select blocks: above 0, the statement
// stands inside such a block.
extern int if_idx;
// on ... gosub: its labels so far, and the line its generated commands record
// (also a scratch line of the statements that generate commands for a list).
extern int ongosub_idx;
extern int saveline;
// Entry i of the on ... gosub record (grows as needed): 0 the leading jump's
// label field, then the bit address of each generated gosub.
int32_t &ongosub_at(int i);

// ---- Jumps and calls ----
void c_goto(node *keyword, node *label);
void c_gosub(node *keyword, node *label);
void c_return(node *keyword);
// A jump to itself.
void c_stop(node *keyword);
// debug (the variable of "debug var" is ignored); nothing with #no_debug.
void c_debug(node *keyword, node *var);

// branch index, (labels) and on index goto labels: the same command. The
// head's line record is the keyword's (branch or on).
void branch_head(node *keyword, node *index);
void branch_label(node *label);
void branch_next_label(node *comma);
void branch_end();

// on index gosub labels: a jump over one call per label, then a branch to
// the calls; every call returns to the statement after the branch, and the
// whole statement takes one gosub index.
void ongosub_head(node *on, node *index);
void ongosub_label(node *label);
void ongosub_end(node *on, node *index);

// ---- Symbol definitions (refused inside If blocks) ----
void c_symbol_stmt(node *keyword, node *name, node *equals, node *value);
void c_symbol_stmt_add(node *keyword, node *name, node *equals, node *value1, node *op, node *value2);

// ---- Simulator directives: one note each, nothing in the image ----
// "\n#FIRM 00 slotfile N <name> line # L, char # C" (the caller checks N).
void slotfile_note(node *keyword, node *slot_no, node *text);
void d_pair(node *keyword, const char *name, node *a, node *b);
void d_flowbreak(node *keyword);
void d_text(node *keyword, const char *head, node *text);
// A value above limit (when limit is 0 or more) is refused with `refusal`.
void d_number(node *keyword, const char *name, node *value, int limit, const char *refusal);
void d_fixed(node *keyword, const char *note);

// ---- Data and table images, filled while the source is parsed ----
// eeprom (data): start address (mid-rule action), list items, end of the
// form without a start address. A stored byte, 0 included, takes its place.
void eeprom_start(node *start);
void eeprom_item(node *value);   // constant or string
void eeprom_end(node *keyword);
// table: the same stages, over the profile's table image.
void table_start(node *keyword, node *start);
void table_item(node *value);
void table_end(node *keyword);

// ---- Pin statements with a list of pins ----
// One pin command: the mnemonic of its simulation lines, the keyword code
// whose low bits are its command token, the writers of the first pin and of
// each further pin of its list, and the sub-code after the pin.
struct PinCommand {
  const char *mnemonic;
  int code;
  void (*first)(node *pin);
  void (*further)(node *pin);
  int subcode;       // -1: none
  int subcode_bits;
};
// The simulation line of a pin command at `at`: the mnemonic and the pin.
void pin_command_line(node *at, const PinCommand &command, node *pin);
// The first pin's fields: the command token through the statement's keyword
// (its line recorded, the node consumed), the pin and the sub-code.
void pin_command_fields(node *keyword, const PinCommand &command, node *pin);
// The same in two steps, for a statement that tests its pin in between: the
// command token, then the pin and the sub-code.
void pin_command_token(node *keyword, const PinCommand &command);
void pin_command_operand(const PinCommand &command, node *pin);
// A further pin of the list, a complete command of its own: its simulation
// line at the comma (released), a line record of current_line, the command
// token, the pin and the sub-code.
void pin_command_further(node *comma, node *pin, const PinCommand &command);
// forward, backward and halt: current_line := the keyword's line, then two
// simulation lines at the keyword and two commands, `first` on `pin` and
// `second` on `pin` + 1, each a line record, the command token and the pin
// as a constant operand, with no pin check. The keyword is released.
void motor_commands(node *keyword, const PinCommand &first, const PinCommand &second, int pin);

// ---- Pause and wait ----
constexpr int kPauseCode = command_code(15);  // pause: its time operand follows
// Seconds that wait accepts (65 × 1000 still fits the constant field).
constexpr int kWaitLimit = 65;
// pause X.
void c_pause(node *keyword, node *time);
// wait N: a pause of N × 1000; N above 65 (a negative one too) is refused.
void c_wait(node *keyword, node *seconds);

// ---- Register access ----
// The register access command of a generation (its token `code`): the
// register as a constant operand field, then the direction bit; a write's
// value (an operand field) or a read's variable code follows.
constexpr int kRegisterRead = 0;
constexpr int kRegisterWrite = 1;
// Its head, the token through the keyword (line recorded, node consumed).
void register_head(node *keyword, int code, int reg, int direction);
// Its head, with a line record of `line` before the token.
void register_head_at(int64_t line, int code, int reg, int direction);
// Its head without a line record: a further command of a statement that the
// line number lookup file does not list.
void register_head_unrecorded(int code, int reg, int direction);
// A statement that writes its operand into a register: the simulation line
// (mnemonic and the value), then the write of the value.
void register_statement(node *keyword, const char *mnemonic, int code, int reg, node *value);

}  // namespace stmt
