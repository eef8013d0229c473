// The legacy generation's image and field writers as korvelq33 installs
// them: the shared 256-byte image and its bit writer's checks, the writer
// that overwrites, the constant field, the pin operands, the simulation
// file's names, the firmware notes and the wrap-up's header.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chips/legacy/q33.h"
#include "emitter/emitter.h"
#include "emitter/records.h"
#include "frontend/globals.h"
#include "legacy/notes.h"
#include "legacy/pins.h"
#include "legacy/state.h"
#include "legacy/wrapup.h"
#include "tests/unit/emitter_testing.h"
#include "tests/unit/legacy_testing.h"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

namespace {

using legacy_test::kHeaderBits;

class LegacyEmitter : public testing::Test {
 protected:
  void SetUp() override {
    legacy_test::reset();
    next_gosub = 1;
    use_interrupt = 0;
    init_symbols();
  }
};

}  // namespace

TEST_F(LegacyEmitter, FieldsAreWrittenFromTheTopBitOfByteZeroDown) {
  emit_bits(0b11001, 5);     // a command token
  emit_bits(0b100010, 6);    // a variable code
  EXPECT_EQ(image_bits(kHeaderBits, next), "11001100010");
  EXPECT_EQ(MEM[2], 0x19);   // bits 16-18 clear, then 11001
  EXPECT_EQ(MEM[3], 0x88);
  EXPECT_EQ(next, kHeaderBits + 11);
}

// A bit can be set only once, and never in a byte that holds data; the
// message names the chip address of the byte (255 - its index).
TEST_F(LegacyEmitter, ReusedBitsAndDataBytesAreRefused) {
  emit_bit(1);
  next = kHeaderBits;
  EXPECT_RUN_ENDS(emit_bit(0), 1, "Memory location already used! \\(Byte 253\\) ");
  MEMCOPY[5] = 1;
  next = 5 * 8 + 3;
  EXPECT_RUN_ENDS(emit_bit(0), 1, "Memory location already used! \\(Byte 250\\) ");
}

// Beyond byte 255 the bits are still written and the flag is raised; beyond
// byte 6400 the run ends at once.
TEST_F(LegacyEmitter, BeyondTheImageTheFlagThenTheHardStop) {
  next = 256 * 8;
  emit_bit(1);
  EXPECT_EQ(memory_full_flag, 255);
  EXPECT_EQ(MEM[256], 0x80);
  next = 6400 * 8 + 7;
  emit_bit(1);
  EXPECT_EQ(next, 6401 * 8);
  EXPECT_RUN_ENDS(emit_bit(0), 1, "Memory full - program far too long!");
}

TEST_F(LegacyEmitter, TheOverwritingWriterSetsAndClearsWithoutChecks) {
  MEMCOPY[2] = 1;
  emit_any_bits(0b111, 3);
  next = kHeaderBits + 1;
  emit_any_bits(0, 1);
  EXPECT_EQ(image_bits(kHeaderBits, kHeaderBits + 3), "101");
  next = 300 * 8;
  emit_any_bits(1, 1);
  EXPECT_EQ(memory_full_flag, 0);
  next = 6401 * 8;
  EXPECT_RUN_ENDS(emit_any_bits(1, 1), 1, "Memory full - program far too long!");
}

TEST_F(LegacyEmitter, ConstantFieldsAndTheirLimit) {
  emit_word(1);
  emit_word(15);
  emit_word(200);
  emit_word(65535);
  EXPECT_EQ(image_bits(kHeaderBits, next), "001" "011111" "1011001000" "111111111111111111");
  EXPECT_RUN_ENDS(emit_word(65536), 1, "Values greater than 65535 are not supported!");
}

namespace {

using Encoder = void (*)(node *);

struct PinCase {
  const char *what;
  Encoder encoder;
  int64_t value;       // a constant, or -1 for the variable `name`
  const char *name;
  const char *result;  // the bits written, or the refusal
};

const PinCase kPinCases[] = {
    // Q33: pins 6 and 7 do not exist; any other constant is written as it stands.
    {"q33 0", leg::emit_convar_pin_q33, 0, nullptr, "1" "00" "0"},
    {"q33 5", leg::emit_convar_pin_q33, 5, nullptr, "1" "01" "0101"},
    {"q33 6", leg::emit_convar_pin_q33, 6, nullptr, "Pin 6 does not exist on KORVEL-Q33\n"},
    {"q33 7", leg::emit_convar_pin_q33, 7, nullptr, "Pin 7 does not exist on KORVEL-Q33\n"},
    {"q33 9", leg::emit_convar_pin_q33, 9, nullptr, "1" "01" "1001"},
    {"q33 b0", leg::emit_convar_pin_q33, -1, "b0", "0" "100010"},
    {"q33 pin3", leg::emit_convar_pin_q33, -1, "PIN3", "This command requires '3' not the variable 'pin3'!"},
    {"q33 outpin0", leg::emit_convar_pin_q33, -1, "OUTPIN0", "This command requires '0' not the variable 'pin0'!"},
    {"q33 unknown", leg::emit_convar_pin_q33, -1, "nosuch", "Unknown symbol - nosuch"},
    // The 8-pin parts.
    {"q31 out 3", leg::emit_convar_q31, 3, nullptr, "Pin 3 cannot be used as an output\n"},
    {"q31 out 0", leg::emit_convar_q31, 0, nullptr, "1" "00" "0"},
    {"q31 out 5", leg::emit_convar_q31, 5, nullptr, "Pin 5 does not exist on KORVEL-Q31\n"},
    {"q31 in 0", leg::emit_convar_q31in, 0, nullptr, "Pin 0 cannot be used as an input\n"},
    {"q31 in 3", leg::emit_convar_q31in, 3, nullptr, "1" "01" "0011"},
    {"q31 in 6", leg::emit_convar_q31in, 6, nullptr, "Pin 6 does not exist on KORVEL-Q31\n"},
    {"q31 adc 1", leg::emit_convar_adcq31, 1, nullptr, "1" "00" "1"},
    {"q31 adc 2", leg::emit_convar_adcq31, 2, nullptr, "Pin 2 cannot be used with this command\n"},
    {"q31 adc 4", leg::emit_convar_adcq31, 4, nullptr, "Pin 4 cannot be used with this command\n"},
    {"q31 adc 7", leg::emit_convar_adcq31, 7, nullptr, "Pin 7 does not exist on KORVEL-Q31\n"},
    {"q31 adc pin5", leg::emit_convar_adcq31, -1, "PIN5", "This command requires '5' not the variable 'pin5'!"},
    // The emitter's pin operands reach the Q33 encoder whatever the use.
    {"out 6", emit_convar_pin_out, 6, nullptr, "Pin 6 does not exist on KORVEL-Q33\n"},
    {"adc b1", emit_convar_pin_adc, -1, "b1", "0" "100011"},
};

bool is_bits(const char *text) { return strspn(text, "01") == strlen(text); }

}  // namespace

TEST_F(LegacyEmitter, PinOperands) {
  for (const PinCase &c : kPinCases) {
    SCOPED_TRACE(c.what);
    node *n = c.value >= 0 ? constant(c.value) : var(c.name);
    if (is_bits(c.result)) {
      int from = next;
      c.encoder(n);
      EXPECT_EQ(image_bits(from, next), c.result);
    } else {
      EXPECT_RUN_ENDS(c.encoder(n), 1, scan_test::literally(c.result));
    }
  }
}

TEST_F(LegacyEmitter, SimulationNamesOfVariablesAndOperators) {
  SimCapture sim;
  ass_var(var("b13"));
  ass_text(" ");
  ass_var(var("w6"));
  ass_text(" ");
  ass_notovar(49);  // no name
  ass_notovar(33);
  ass_text(" ");
  for (int code : {2, 5, 12, 15, 16, 1}) {
    node op{};
    op.tok = static_cast<uint8_t>(code);
    ass_math(&op);
    ass_text(",");
  }
  EXPECT_EQ(sim.text(), "B13 W6 DIRS -,**,XNOR,MAX,?,?,");
}

TEST_F(LegacyEmitter, FirmwareNotesAtTheirPositions) {
  SimCapture sim;
  node item{};
  item.line = 4;
  item.col = 9;
  leg::firmware_clear();
  EXPECT_EQ(leg::firmware_bug, 0);
  leg::firmware_count(&item);
  item.col = 12;
  leg::firmware_count(&item);
  EXPECT_EQ(leg::firmware_bug, 2);
  leg::firmware_note_pending("\n#FIRM 9B v9.A only supports one serin variable ");
  leg::firmware_note_at("\n#FIRM 9D readtemp12 ", &item);
  EXPECT_EQ(sim.text(),
            "\n#FIRM 9B v9.A only supports one serin variable line# 4, col# 12"
            "\n#FIRM 9D readtemp12 line# 4, col# 12");
}

// Data stored where the header goes collides with it: the wrap-up's header
// write refuses the byte.
TEST_F(LegacyEmitter, DataInTheHeaderBytesIsRefusedByTheWrapUp) {
  MEMCOPY[1] = 1;
  EXPECT_RUN_ENDS(leg::wrap_up(), 1, "Memory location already used! \\(Byte 254\\) ");
}

// With a gosub the check byte counts the vector and one return address
// even before they are written: ((24 + 22) / 8) inverted.
TEST_F(LegacyEmitter, TheCheckByteCountsTheTablesAfterTheEnd) {
  Gosubs[1] = 0;
  next_gosub = 2;
  leg::wrap_up();
  EXPECT_EQ(MEM[0], static_cast<uint8_t>(~((24 + 22) / 8)));
  EXPECT_EQ(MEM[1], 3);
  EXPECT_EQ(next, 24 + 22);
}
