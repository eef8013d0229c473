// STAND-IN: the token emitter is not built yet; every entry fails loudly.
#include "emitter/emitter.h"
#include "frontend/diag.h"

#define STANDIN fatal("internal: the token emitter is not yet built")

int next = 22;
uint8_t MEM[8192];
uint8_t MEM2[512];
uint8_t MEMT[512];
uint8_t MEMD[8192];
uint8_t MEMBIN[256];
int32_t LINE[LINE_ENTRIES];
int memory_full_flag = 0;
int disable_data_force_off = 0;
std::vector<lab_fix_entry> lab_fix;
int next_fix = 0;
std::vector<lab_fix_entry> lab_fix_int;
int next_fix_int = 0;
std::vector<lab_fix_entry> lab_fix_start[8];
int next_fix_start[8];
int clash_value = 0;
int bracket_original = 0;

void emit_bit(int) { STANDIN; }
void emit_bits(int, int) { STANDIN; }
void emit_bit_gosub(int) { STANDIN; }
void emit_bits_gosub(int, int) { STANDIN; }
void emit_any_bit(int) { STANDIN; }
void emit_any_bits(int, int) { STANDIN; }
void inc_next(int) { STANDIN; }
void insert_bits(int, int, int) { STANDIN; }
void emit_line(int64_t) { STANDIN; }
void emit_word(uint32_t) { STANDIN; }
void emit_const(node *) { STANDIN; }
void emit_token(node *) { STANDIN; }
void emit_var(node *) { STANDIN; }
void check_var(node *) { STANDIN; }
void compare_var(node *, node *) { STANDIN; }
void emit_convar(node *) { STANDIN; }
void emit_bracket(int) { STANDIN; }
void check_clash(node *, int) { STANDIN; }
void emit_convar_pin(node *) { STANDIN; }
void emit_convar_pin_out(node *) { STANDIN; }
void emit_convar_pin_in(node *) { STANDIN; }
void emit_convar_pin_adc(node *) { STANDIN; }
void emit_convar_pin_pwmout(node *) { STANDIN; }
void emit_label(node *) { STANDIN; }
void emit_label_int(node *) { STANDIN; }
void emit_label_start(int, node *) { STANDIN; }
void fake_highlow(int, int, int, int) { STANDIN; }
void ass_init(const char *) { STANDIN; }
void ass_wrapup() { STANDIN; }
void ass_line(node *) { STANDIN; }
void ass_text(const char *) { STANDIN; }
void firmware_text(const char *) { STANDIN; }
void ass_const(node *) { STANDIN; }
void ass_number(int) { STANDIN; }
void ass_string(int) { STANDIN; }
void ass_var(node *) { STANDIN; }
void ass_notovar(int) { STANDIN; }
void ass_var_value(int) { STANDIN; }
void ass_convar(node *) { STANDIN; }
void ass_label(node *) { STANDIN; }
void ass_bracket(int) { STANDIN; }
void ass_math(node *) { STANDIN; }
void ass_math_value(int) { STANDIN; }
void ass_unary(node *) { STANDIN; }
