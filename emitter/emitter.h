// The token emitter: program image, bit writers, field encoders, fix-ups.
#pragma once
#include <cstdint>
#include <vector>

struct node;

// ---- Program memory and bit writers ----
extern int next;                    // bit cursor
extern uint8_t MEM[8192];           // program image (bytes 0-4095 used)
extern uint8_t MEM2[512];           // data image; 256-511 mirror the program tail
extern uint8_t MEMT[512];           // table image
extern uint8_t MEMD[8192];          // send buffer
extern uint8_t MEMBIN[256];         // download image header
constexpr int LINE_ENTRIES = 32768;
extern int32_t LINE[LINE_ENTRIES];  // source line (shifted) per bit address
extern int line_records_end;        // one past the highest address emit_line recorded (0: none)
extern int memory_full_flag;
extern int disable_data_force_off;

// The single-bit writers go through the chip profile's writers, or these
// word-image writers of the master build when the profile names none.
void emit_bit(int value);
void emit_bit_words(int value);
void emit_bit_gosub_words(int value);
void emit_any_bit_words(int value);
// The writers of a flat byte image (bit p in byte p / 8, most significant first).
void emit_bit_bytes(int value);
void emit_any_bit_bytes(int value);
void emit_bits(int value, int count);
void emit_bit_gosub(int value);
void emit_bits_gosub(int value, int count);
void emit_any_bit(int value);
void emit_any_bits(int value, int count);
// The writer of a program image of plain bytes, which the data may share
// (EmitterProfile::data_in_image): it then also refuses a byte that holds
// data (MEMCOPY). A reused bit is reported with its chip address.
extern uint8_t MEMCOPY[256];        // image bytes that hold data
void emit_bit_shared_image(int value);
// The data bytes in the same image (EmitterProfile::data_in_image): whether
// a data address is still free of program and data, and a data byte stored
// there (MEMCOPY marks it).
bool image_data_byte_free(int address);
void store_image_data_byte(int address, uint8_t value);
// Whether the program's bits, from the first after its header up to the
// cursor, reach image byte b (the bits it left 0 included).
bool program_bits_reach_byte(int b);
// The image bytes that program (up to the end of its tables) and data claim.
int claimed_image_bytes();
// The finished shared image: nothing beyond it, and the data image the same.
void finish_shared_image();
void inc_next(int count);
// Bit addresses over bits at the cursor that skip the profile's reserved
// byte: where a field of `count` bits just written ends before the cursor
// began (a jump back to the start of a token), and where the cursor will be
// after `count` more bits.
int bits_before(int count);
int bits_after(int count);
int bits_after_from(int from, int count);
void insert_bits(int position, int value, int count);
void emit_line(int64_t line);
// Source line of the statement being compiled, for the line records of the
// commands it writes beyond its first (also a scratch integer of some statements).
extern int current_line;

// ---- Operand, variable and label encoding ----
struct lab_fix_entry {
  const char *name;
  int32_t bitpos;
  uint8_t col;
  int64_t line;
};
// Record lists grow as needed; the counters say how many records are in use.
extern std::vector<lab_fix_entry> lab_fix;        // forward label references
extern int next_fix;
extern std::vector<lab_fix_entry> lab_fix_int;    // where "interrupt" was required
extern int next_fix_int;
extern std::vector<lab_fix_entry> lab_fix_start[8]; // where "startN" was required
extern int next_fix_start[8];
extern int clash_value;
extern int bracket_original;
// Set by check_need_fix for a destination the chip must fix up after an
// assignment; do_need_fix then writes the chip's fields (none in most builds).
extern int need_fix;
void check_need_fix(node *n);
void do_need_fix();

void emit_word(uint32_t value);
void emit_const(node *n);
void emit_token(node *n);
void emit_var(node *n);
void check_var(node *n);
// The checks of the variable writer: a defined name, and a code the chip has.
void check_var_operand(node *n);
void compare_var(node *next_node, node *for_node);
void emit_convar(node *n);
void emit_bracket(int level);
void check_clash(node *n, int other);
// The five pin operands go through the profile's pin_operand, or through
// this check by the profile's pin tables (use: a PinUse).
void emit_convar_pin_table(node *n, int use);
void emit_convar_pin(node *n);
void emit_convar_pin_out(node *n);
void emit_convar_pin_in(node *n);
void emit_convar_pin_adc(node *n);
void emit_convar_pin_pwmout(node *n);
// The pin operands of a build with numbered pins (EmitterProfile::numbered_pins):
// any pin below the count, or (PIN_ADC) the analogue channel of a pin name.
void emit_convar_pin_numbered(node *n, int use);
// The pin operands of a build that tests no pin number here: any constant,
// and a variable that is no pin variable (refused with the profile's
// pin_var_format naming its number).
void emit_convar_pin_unranged(node *n, int use);
// The analogue operand in the simulation file: a constant by the channel its
// pin name gives (the node's value becomes the channel), a variable by name.
void ass_convar_fix_adc(node *n);
void ass_convar_fix_adc_numbered(node *n);
void emit_label(node *n);
// A label definition at the cursor.
void put_label(node *n);
void emit_label_int(node *n);
// The gosub index of the next gosub command.
void emit_gosub_index();
// Refuses a gosub beyond the profile's last gosub index.
void check_gosub_room();
// The same check, then `address` as the return address of the next gosub
// index, which is then taken.
void store_gosub_return(int32_t address);
void emit_label_start(int task, node *n); // emit_label_start0 ... 7
void fake_highlow(int command1, int value1, int command2, int value2);

// ---- Simulation file ----
void ass_init(const char *source_name);
// The header of the generations that name the file version instead of the
// compiler version.
void ass_wrapup();
void ass_line(node *n);
void ass_text(const char *text);
void firmware_text(const char *text);
void ass_const(node *n);
void ass_number(int value);
void ass_string(int value);
void ass_var(node *n);
void ass_notovar(int code);
void ass_var_value(int code);
void ass_convar(node *n);
void ass_label(node *n);
void ass_bracket(int level);
void ass_math(node *n);
void ass_math_value(int code);
void ass_unary(node *n);

// ---- Wrap-up and output files ----
void wrap_up();
