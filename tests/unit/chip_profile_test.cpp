// A chip build written as the master's profile plus edits: a made-up test
// chip replaces one statement action, refuses a statement the master compiles,
// lifts a refusal of the master, removes, changes and adds predefined
// symbols, and adds and drops scanner words.
// Each edit takes effect in the test chip's build while the master's tables
// stay as they are.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "chips/multitasking/q54.h"
#include "emitter_testing.h"
#include "frontend/refusals.h"
#include "frontend/symbol_edits.h"
#include "multitasking/keywords.h"
#include "multitasking/parser.hpp"
#include "tests/unit/run_ends.h"
#include "tests/unit/scan_helpers.h"

namespace {

int test_high_calls = 0;

// The test chip's high: counted, and written as the master writes low.
void test_high(node *keyword, node *pin) {
  test_high_calls++;
  mt::c_low(keyword, pin);
}

constexpr char kGotoRefusal[] = "'goto' command not supported by this test chip!";
constexpr Refusal kAddedRefusals[] = {{mt::key(mt::Act::c_goto), kGotoRefusal}};
constexpr int kLiftedRefusals[] = {mt::key(mt::Act::c_pot)};
constexpr mt::Refusals test_refusals =
    refusal_table<mt::kActionCount>(mt::master_refusal_list, kAddedRefusals, kLiftedRefusals);

constexpr mt::Actions test_actions = [] {
  mt::Actions actions = mt::master_actions;
  actions.c_high = test_high;
  return actions;
}();

constexpr const char *kRemovedRows[] = {"B.1", "PINC.3"};
constexpr sym_init_entry kChangedRows[] = {{"B.2", 6, leaf::T_CONST, F_CONST}};
constexpr SymbolInsert kAddedRows[] = {{"B.0", {"TESTPIN", 5, leaf::T_CONST, F_CONST}},
                                       {nullptr, {"FIRSTROW", 1, leaf::T_VAR, 0}}};
constexpr SymbolEdits kSymbolEdits = {kRemovedRows, kChangedRows, kAddedRows};
constexpr auto test_symbols =
    edit_symbols<edited_size(q54_sym_init, kSymbolEdits)>(q54_sym_init, kSymbolEdits);
constinit PredefinedEntries<test_symbols> test_symbol_entries = test_symbols.entries(&test_symbol_entries);

constexpr WordPatch kWordPatches[] = {{"outpinsc", T_PORTC}, {"touch16", kDropWord}};
constexpr auto test_words = patch_words<std::size(mt_words) + std::size(kWordPatches)>(mt_words, kWordPatches);
constexpr ScanRules test_scan_rules = mt_rules_with(test_words.index());

constexpr MultitaskChip test_chip = [] {
  MultitaskChip chip = q54;
  chip.front.scan = &test_scan_rules;
  chip.front.symbols = test_symbols.table(test_symbol_entries);
  chip.statements.actions = &test_actions;
  chip.statements.refusals = &test_refusals;
  return chip;
}();

void compile(const MultitaskChip &chip, const std::string &source) {
  install(chip);
  reset_emitter();
  scan_test::start(source);
  mt_parse();
}

// The command token of the first statement of a program.
std::string first_token() { return stream_text(q54.emitter.program_start_bit, q54.emitter.program_start_bit + 5); }

TEST(ChipProfile, ReplacedActionRunsInTheChipOnly) {
  compile(test_chip, "high B.0\n");
  EXPECT_EQ(test_high_calls, 1);
  EXPECT_EQ(first_token(), "00001");  // low's command token
}

TEST(ChipProfile, MasterKeepsItsAction) {
  compile(q54, "high B.0\n");
  EXPECT_EQ(test_high_calls, 0);
  EXPECT_EQ(first_token(), "00000");
  EXPECT_EQ(mt::master_actions.c_high, &mt::c_high);
}

TEST(ChipProfile, AddedRefusalStopsTheStatement) {
  EXPECT_RUN_ENDS(compile(test_chip, "main: goto main\n"), 1, scan_test::literally(kGotoRefusal));
  EXPECT_EQ(mt::master_refusals.message[mt::key(mt::Act::c_goto)], nullptr);
}

// A lifted refusal with no action of the chip's own reaches the master's
// stand-in, which ends the run loudly instead of writing nothing.
TEST(ChipProfile, LiftedRefusalWithoutActionFailsLoudly) {
  EXPECT_RUN_ENDS(compile(test_chip, "pot 1, 2, b0\n"), 1, "Internal error: this build refuses no 'c_pot' statement");
  EXPECT_RUN_ENDS(compile(q54, "pot 1, 2, b0\n"), 1, "'Pot' command not supported by this chip!");
}

TEST(ChipProfile, SymbolEditsTakeEffect) {
  install(test_chip);
  init_symbols();
  EXPECT_EQ(sym_lookup("B.1"), nullptr);
  EXPECT_EQ(sym_lookup("pinc.3"), nullptr);
  ASSERT_NE(sym_lookup("TESTPIN"), nullptr);
  EXPECT_EQ(sym_lookup("testpin")->value, 5);
  EXPECT_EQ(sym_lookup("B.2")->value, 6);
  EXPECT_NE(sym_lookup("B.0"), nullptr);
  // Rows keep the master's order with the additions in their places.
  EXPECT_STREQ(test_symbols.rows[0].name, "FIRSTROW");
  size_t b0 = 0;
  while (std::string(test_symbols.rows[b0].name) != "B.0") b0++;
  EXPECT_STREQ(test_symbols.rows[b0 + 1].name, "TESTPIN");
  EXPECT_EQ(std::size(test_symbols.rows), std::size(q54_sym_init));
}

TEST(ChipProfile, PatchedWordsTakeEffectInTheChipOnly) {
  install(test_chip);
  init_symbols();
  EXPECT_EQ(scan_test::codes("outpinsc touch16 high\n"),
            (std::vector<int>{T_PORTC, leaf::T_VAR, T_HIGH, leaf::NEWLINE}));
  install(q54);
  EXPECT_EQ(scan_test::codes("outpinsc touch16 high\n"),
            (std::vector<int>{leaf::T_VAR, T_TOUCH16, T_HIGH, leaf::NEWLINE}));
}

TEST(ChipProfile, MasterSymbolsUntouched) {
  install(q54);
  init_symbols();
  ASSERT_NE(sym_lookup("B.1"), nullptr);
  EXPECT_EQ(sym_lookup("B.2")->value, 2);
  EXPECT_EQ(sym_lookup("TESTPIN"), nullptr);
}

}  // namespace
