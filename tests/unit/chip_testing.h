// Helpers of the chip profile tests: a fresh emitter with a chip installed,
// the predefined symbols as loaded, the statement forms a build refuses and
// those it compiles, the five pin operand checks run over a table of cases,
// the download image header, and what a scripted chip that answers with a
// firmware byte receives.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <set>
#include <span>
#include <string>

#include "emitter_testing.h"
#include "frontend/node.h"
#include "frontend/refusals.h"
#include "multitasking/action_table.h"
#include "link/link.h"
#include "tests/tools/link_fakes.h"
#include "tests/unit/link_testing.h"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

namespace chip_test {

// A test that starts from a fresh emitter with the chip installed.
template <const auto &Chip>
class InstalledEmitterTest : public EmitterTest {
 protected:
  void SetUp() override {
    install(Chip);
    EmitterTest::SetUp();
  }
};

inline std::string upper(std::string text) {
  for (char &c : text) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return text;
}

// ---- Predefined symbols ----

// No name stands in the rows twice, whatever its case.
inline void expect_no_name_twice(std::span<const sym_init_entry> rows) {
  std::set<std::string> names;
  for (const sym_init_entry &row : rows) EXPECT_TRUE(names.insert(upper(row.name)).second) << row.name;
}

// The part's inert first row: a name that begins with a digit, a variable
// of value 1.
inline void expect_inert_first_row(const sym_init_entry &first) {
  EXPECT_TRUE(isdigit(static_cast<unsigned char>(first.name[0]))) << first.name;
  EXPECT_EQ(first.value, 1);
  EXPECT_EQ(first.kind, leaf::T_VAR);
}

// A name of the loaded table with its value and kind.
struct LoadedSymbol {
  const char *name;
  int64_t value;
  int kind;
};

inline void expect_loaded(std::initializer_list<LoadedSymbol> rows) {
  for (const LoadedSymbol &row : rows) {
    sym *s = sym_lookup(row.name);
    ASSERT_NE(s, nullptr) << row.name;
    EXPECT_EQ(s->value, row.value) << row.name;
    EXPECT_EQ(s->kind, row.kind) << row.name;
  }
}

inline void expect_not_loaded(std::initializer_list<const char *> names) {
  for (const char *gone : names) EXPECT_EQ(sym_lookup(gone), nullptr) << gone;
}

// ---- Refused statement forms ----

// A statement form and the message the build refuses it with.
struct RefusedForm {
  mt::Act action;
  const char *message;
};

template <size_t N>
void expect_refused(const RefusalTable<N> &table, std::span<const RefusedForm> forms) {
  for (const RefusedForm &f : forms) EXPECT_STREQ(table.message[mt::key(f.action)], f.message) << mt::key(f.action);
}

// The forms the table does not refuse.
template <size_t N>
void expect_not_refused(const RefusalTable<N> &table, std::initializer_list<mt::Act> actions) {
  for (mt::Act action : actions) EXPECT_EQ(table.message[mt::key(action)], nullptr) << mt::key(action);
}

// ---- Pin operand checks ----

using Encoder = void (*)(node *);
struct OperandCheck {
  const char *name;
  Encoder write;
};
inline const OperandCheck kAny{"any", emit_convar_pin};
inline const OperandCheck kOut{"out", emit_convar_pin_out};
inline const OperandCheck kIn{"in", emit_convar_pin_in};
inline const OperandCheck kAdc{"adc", emit_convar_pin_adc};
inline const OperandCheck kPwm{"pwmout", emit_convar_pin_pwmout};
inline const OperandCheck kAllChecks[] = {kAny, kOut, kIn, kAdc, kPwm};

constexpr int kBare = -1;     // number: the operand is the name, not a number
constexpr int kAsGiven = -1;  // written: the operand's own value

struct PinCase {
  OperandCheck check;
  const char *name;     // a pin name, or nullptr for the bare number
  int number;
  int written;          // pin written when accepted
  const char *refusal;  // message when refused
};

// How a case's refusal is matched: the whole error line ("Error: " and the
// message, literally), or a pattern found in the output.
enum class RefusalMatch { error_line, pattern };

// A pin operand: a pin name (a constant symbol) or a bare number.
inline node *pin_operand(const char *name, int number) {
  if (name) return sym_ref(name, leaf::T_CONST);
  return constant(number);
}

// The operand field of a constant pin, as the encoders write it.
inline std::string constant_operand(int value) {
  int start = next;
  emit_word(static_cast<uint32_t>(value));
  std::string field = written_since(start);
  next = start;
  memset(MEM, 0, sizeof MEM);
  return "1" + field;
}

// The case's check on its operand: the refusal, or the constant field of the
// pin written with the node left unused.
inline void expect_pin_case(const PinCase &c, RefusalMatch match = RefusalMatch::error_line) {
  std::string label = std::string(c.check.name) + " " + (c.name ? c.name : std::to_string(c.number));
  if (c.refusal) {
    std::string pattern =
        match == RefusalMatch::error_line ? scan_test::literally(std::string("Error: ") + c.refusal) : c.refusal;
    EXPECT_RUN_ENDS(c.check.write(pin_operand(c.name, c.number)), 1, pattern) << label;
    return;
  }
  node *operand = pin_operand(c.name, c.number);
  std::string expected = constant_operand(c.written == kAsGiven ? static_cast<int>(operand->value) : c.written);
  int start = next;
  c.check.write(operand);
  EXPECT_EQ(written_since(start), expected) << label;
  EXPECT_FALSE(operand->flags & F_USED) << label;
}

inline void expect_pin_cases(std::span<const PinCase> cases, RefusalMatch match = RefusalMatch::error_line) {
  for (const PinCase &c : cases) expect_pin_case(c, match);
}

// Every check writes a variable as it is and refuses a pin variable.
inline void expect_variable_operands(const char *pin_variable) {
  for (const OperandCheck &check : kAllChecks) {
    int start = next;
    check.write(var("b0"));
    EXPECT_EQ(written_since(start), "0" "0100010") << check.name;
    EXPECT_RUN_ENDS(check.write(var(pin_variable)), 1,
                    "This command requires the pin number in format PORT.PIN not PINx!")
        << check.name;
  }
}

// ---- Download image header ----

// The fixed bytes of the header: the part's name, its firmware window, the
// speed bytes, the download command and the page bytes; every other byte 0.
struct HeaderBytes {
  const char *part;
  std::array<uint8_t, 4> window;
  std::array<uint8_t, 7> speed;
  std::array<uint8_t, 5> command;
  std::array<uint8_t, 9> pages;
};

inline void expect_header(const HeaderBytes &fixed) {
  uint8_t want[256] = {};
  memcpy(want, fixed.part, strlen(fixed.part));
  memcpy(want + 32, fixed.window.data(), fixed.window.size());
  memcpy(want + 48, fixed.speed.data(), fixed.speed.size());
  memcpy(want + 64, fixed.command.data(), fixed.command.size());
  memcpy(want + 80, fixed.pages.data(), fixed.pages.size());
  for (int i = 0; i < 256; i++) EXPECT_EQ(MEMBIN[i], want[i]) << "byte " << i;
}

// ---- Firmware window ----

using link_test::download_to;

// The download began: the command byte sent first.
inline void expect_download_begun(const ChildRun &r, int firmware) {
  EXPECT_EQ(r.status, 0) << firmware << r.err;
  ASSERT_GE(r.received.size(), 2u) << firmware;
  EXPECT_EQ(r.received[0], 0xAA) << firmware;
}

// The firmware byte refused with the message, before anything was sent.
inline void expect_firmware_refused(const ChildRun &r, int firmware, const char *message) {
  EXPECT_EQ(r.status, 1) << firmware;
  EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
  EXPECT_TRUE(r.received.empty()) << firmware;
}

// A firmware byte outside the part's window, and the message it is refused with.
struct FirmwareRefusal {
  int firmware;
  const char *message;
};

// Each firmware byte of the window begins the download of the image, checked
// afresh.
inline void expect_window_accepted(std::initializer_list<int> window) {
  for (int firmware : window) {
    correctArray();
    expect_download_begun(download_to(firmware), firmware);
  }
}

// Each firmware byte outside the window is refused with its message.
inline void expect_window_refused(std::span<const FirmwareRefusal> refused) {
  for (const FirmwareRefusal &c : refused) expect_firmware_refused(download_to(c.firmware), c.firmware, c.message);
}

}  // namespace chip_test
