#include "chips/multitasking/q56_statements.h"

#include "emitter/emitter.h"
#include "frontend/node.h"
#include "multitasking/commands.h"
#include "multitasking/simline.h"

namespace {

// The A.0 output is bit 0 of this location, reached under the memory
// selector of the scratch accesses (1, 1).
constexpr int kA0Location = 69;
// The simulation file names A.0 as pin 16.
constexpr const char *kHighA0Text = "\thigh\t16";
constexpr const char *kLowA0Text = "\tlow\t16";
constexpr const char *kToggleA0Text = "\ttoggle\t16";
constexpr const char *kSeroutA0Text = "\tserout\t16\t";
// serout sends on A.0 with pin 0 and bit 7 of the mode set.
constexpr int kSeroutA0Pin = 0;
constexpr int64_t kSeroutA0ModeBit = 0x80;

// Three registers: the first takes B.0, B.1, C.6 and C.7 in its bits 1-4,
// the second B.5-B.7 and C.0 in its bits 4-7, the third B.2-B.4, C.3-C.5,
// C.2 and C.1 in its bits 0-7. Every pin can have the setting.
constexpr int kFirst = 0, kSecond = 1, kThird = 2;
constexpr PinMaskRegisters mask_table(const char *mnemonic, const char *variable_refusal, int first_register) {
  return {mnemonic, variable_refusal, 3, {first_register, first_register + 1, first_register + 2},
          {
              {kFirst, 0x02, nullptr},   // B.0
              {kFirst, 0x04, nullptr},   // B.1
              {kThird, 0x01, nullptr},   // B.2
              {kThird, 0x02, nullptr},   // B.3
              {kThird, 0x04, nullptr},   // B.4
              {kSecond, 0x10, nullptr},  // B.5
              {kSecond, 0x20, nullptr},  // B.6
              {kSecond, 0x40, nullptr},  // B.7
              {kSecond, 0x80, nullptr},  // C.0
              {kThird, 0x80, nullptr},   // C.1
              {kThird, 0x40, nullptr},   // C.2
              {kThird, 0x08, nullptr},   // C.3
              {kThird, 0x10, nullptr},   // C.4
              {kThird, 0x20, nullptr},   // C.5
              {kFirst, 0x08, nullptr},   // C.6
              {kFirst, 0x10, nullptr},   // C.7
          }};
}

// 1 or 0 into the A.0 location.
void write_a0(node *keyword, const char *text, int value) {
  mt::sim_start(keyword, text);
  mt::poke_write(keyword->line, kA0Location, mt::value_operand(value));
  free_node(keyword);
}

}  // namespace

constexpr PinMaskRegisters q56_pullup_mask =
    mask_table("\tpullupb\t", "'pullup' command only uses constants, not variables!", 140);
constexpr PinMaskRegisters q56_inputtype_mask =
    mask_table("\tinputtype\t", "'inputtype' command only uses constants, not variables!", 236);

void q56_pullup(node *keyword, node *mask) { pin_mask_register_writes(keyword, mask, q56_pullup_mask); }

void q56_inputtype(node *keyword, node *mask) { pin_mask_register_writes(keyword, mask, q56_inputtype_mask); }

void q56_high_a0(node *keyword, node *a0) {
  free_node(a0);
  write_a0(keyword, kHighA0Text, 1);
}

void q56_switch_on_a0(node *keyword, node *on, node *a0) {
  free_node(on);
  q56_high_a0(keyword, a0);
}

void q56_low_a0(node *keyword, node *a0) {
  free_node(a0);
  write_a0(keyword, kLowA0Text, 0);
}

void q56_switch_off_a0(node *keyword, node *off, node *a0) {
  free_node(off);
  q56_low_a0(keyword, a0);
}

// Through the scratch word H_W0: read the location, XOR 1, write it back.
void q56_toggle_a0(node *keyword, node *a0) {
  free_node(a0);
  mt::sim_start(keyword, kToggleA0Text);
  int64_t line = keyword->line;
  int scratch = mt::h_w0_code();
  mt::peek_read(line, kA0Location, scratch);
  mt::chain_start(line, mt::value_operand(1), scratch, mt::kOpXor);
  mt::chain_end();
  mt::poke_write(line, kA0Location, mt::code_operand(scratch));
  free_node(keyword);
}

// The mode is shown as written; the command carries it with bit 7 set.
void q56_serout_a0_head(node *keyword, node *a0, node *mode) {
  free_node(a0);
  mt::sim_start(keyword, kSeroutA0Text);
  ass_const(mode);
  ass_text("\t");
  emit_token(keyword);
  mt::emit_constant_operand(kSeroutA0Pin);
  mode->value |= kSeroutA0ModeBit;
  emit_convar(mode);
}
