// The extended generation's memory access and stack statements: the fields
// of every command and form, built here from the command layouts (one
// command per byte, the constant address stepped and wrapped, a variable
// address stepped by let commands and restored once), the words by their
// own bytes or through H_W0, the refusals, the notes and the stack commands.
#include <gtest/gtest.h>

#include <string>

#include "extended/actions.h"
#include "extended/parser.hpp"
#include "tests/unit/ext_fields.h"
#include "tests/unit/ext_testing.h"
#include "tests/unit/scan_helpers.h"

namespace {

using namespace ext_fields;

// Command tokens as the fields use them. The get, readtable and put forms share a token with peek,
// read and poke and differ only in the form field.
constexpr int kPeek = 46, kPoke = 47, kRead = 11, kWrite = 12, kRegister = 28, kLet = 21,
              kSystem = 44;
// Operator codes of the let command: kLoad takes the first operand, and the others apply the
// operand that follows them to the running value.
constexpr int kLoad = 1, kSub = 2, kAdd = 3, kMul = 4, kDiv = 7;
// Byte variable codes. The tests show that word wN takes bytes b(2N) and b(2N+1), low byte first:
// w1 is kB2 then kB3, and w3 is kB6 then kB7.
constexpr int kB3 = 37, kB4 = 38, kB5 = 39, kB6 = 40, kB7 = 41;
// kSW1 is a word with no byte halves, so it goes through H_W0. ptr does have two byte codes, kPtrL
// and kPtrH, so it is read directly.
constexpr int kSW1 = 51, kPtrL = 253, kPtrH = 255;

// The generated let commands of an address variable and of a system word.
std::string step(int var) { return tok(kLet) + k(1) + v(var) + op(kAdd) + "0"; }
// Subtracts n, the number of steps taken, so the address variable ends where it started. Three
// items give two steps, so restore(var, 2).
std::string restore(int var, int n) { return tok(kLet) + k(n) + v(var) + op(kSub) + "0"; }
// The low byte has already been read into the word and the high byte into H_W0, so word = H_W0 *
// 256 + word.
std::string combine(int word) {
  return tok(kLet) + cv(kHW0) + v(word) + op(kLoad) + more(k(256), kMul) + more(cv(word), kAdd) + "0";
}
// The word itself is written at the first address, then H_W0 = word / 256 supplies the byte
// written at the next address.
std::string split(int word) { return tok(kLet) + cv(word) + v(kHW0) + op(kLoad) + more(k(256), kDiv) + "0"; }

// One command of each statement: address, then the byte (read into a
// variable code, or written as an operand field).
std::string peek(const std::string &a, int var) { return tok(kPeek) + a + v(var) + "0"; }
// Like peek, but with form field 1 in place of 0.
std::string get(const std::string &a, int var) { return tok(kPeek) + a + v(var) + "1"; }
// The register forms put the direction field (0 read, 1 write) right after the address, before the
// variable or value.
std::string peeksfr(const std::string &a, int var) { return tok(kRegister) + a + "0" + v(var); }
std::string read(const std::string &a, int var) { return tok(kRead) + a + v(var) + "0"; }
std::string readtable(const std::string &a, int var) { return tok(kRead) + a + v(var) + "1"; }
std::string poke(const std::string &a, const std::string &x) { return tok(kPoke) + a + x + "0"; }
std::string put(const std::string &a, const std::string &x) { return tok(kPoke) + a + x + "1"; }
std::string pokesfr(const std::string &a, const std::string &x) { return tok(kRegister) + a + "1" + x; }
// Unlike the other writers, write has no trailing form field.
std::string write(const std::string &a, const std::string &x) { return tok(kWrite) + a + x; }

class ExtMemory : public ext_test::Test {};

TEST_F(ExtMemory, EveryCommandWithAList) {
  const Case cases[] = {
      {"peek 10, b0, b1\n", peek(k(10), kB0) + peek(k(11), kB1)},
      {"get 10, b0, b1\n", get(k(10), kB0) + get(k(11), kB1)},
      {"peeksfr 10, b0, b1\n", peeksfr(k(10), kB0) + peeksfr(k(11), kB1)},
      {"read 10, b0, b1\n", read(k(10), kB0) + read(k(11), kB1)},
      {"readtable 10, b0, b1\n", readtable(k(10), kB0) + readtable(k(11), kB1)},
      {"poke 10, b0, 7\n", poke(k(10), cv(kB0)) + poke(k(11), k(7))},
      {"put 10, b0, 7\n", put(k(10), cv(kB0)) + put(k(11), k(7))},
      {"pokesfr 10, b0, 7\n", pokesfr(k(10), cv(kB0)) + pokesfr(k(11), k(7))},
      {"write 5, b0, 7\n", write(k(5), cv(kB0)) + write(k(6), k(7))},
      // A byte form without a list: one command.
      {"write b1, 7\n", write(cv(kB1), k(7))},
  };
  expect_fields(cases);
}

// Each form wraps at its own limit. peek, readtable and write go from 255 to 0. get continues to
// 256 and wraps only after 1023, and put also wraps after 1023.
TEST_F(ExtMemory, ConstantAddressesStepAndWrap) {
  const Case cases[] = {
      {"peek 255, b0, b1\n", peek(k(255), kB0) + peek(k(0), kB1)},
      {"readtable 255, b0, b1\n", readtable(k(255), kB0) + readtable(k(0), kB1)},
      {"get 255, b0, b1\n", get(k(255), kB0) + get(k(256), kB1)},
      {"get 1023, b0, b1\n", get(k(1023), kB0) + get(k(0), kB1)},
      {"put 1023, word w0\n", put(k(1023), cv(kB0)) + put(k(0), cv(kB1))},
      {"write 254, 7, word w0\n", write(k(254), k(7)) + write(k(255), cv(kB0)) + write(k(0), cv(kB1))},
      // A word item steps before its low byte too.
      {"get 10, b0, word w1\n", get(k(10), kB0) + get(k(11), kB2) + get(k(12), kB3)},
      // The word form and its two bytes are the same commands.
      {"peek 10, word w0\n", peek(k(10), kB0) + peek(k(11), kB1)},
      // An address above the memory is written as it stands.
      {"peek 300, b0\n", peek(k(300), kB0)},
  };
  expect_fields(cases);
}

// After every item but the last, a let adds one to the address variable. A single let then
// subtracts the number of steps. A one-item list such as read b4, b5 gets neither.
TEST_F(ExtMemory, VariableAddressesStepAndRestoreOnce) {
  const Case cases[] = {
      {"peek b2, b0, b1, b3\n", peek(cv(kB2), kB0) + step(kB2) + peek(cv(kB2), kB1) + step(kB2) +
                                    peek(cv(kB2), kB3) + restore(kB2, 2)},
      {"peek b5, word w0\n", peek(cv(kB5), kB0) + step(kB5) + peek(cv(kB5), kB1) + restore(kB5, 1)},
      {"poke b4, 1, word w3\n", poke(cv(kB4), k(1)) + step(kB4) + poke(cv(kB4), cv(kB6)) + step(kB4) +
                                    poke(cv(kB4), cv(kB7)) + restore(kB4, 2)},
      {"read b4, b5\n", read(cv(kB4), kB5)},
  };
  expect_fields(cases);
}

// The low byte moves through the word itself and the high byte through H_W0. For a read, the
// combine follows both peeks. For a write, the split comes between the two writes. timer and s_w7
// share code 63.
TEST_F(ExtMemory, WordsWithoutByteHalvesGoThroughHW0) {
  const Case cases[] = {
      {"peek 10, word s_w1\n", peek(k(10), kSW1) + peek(k(11), kHW0) + combine(kSW1)},
      {"poke 10, word s_w1\n", poke(k(10), cv(kSW1)) + split(kSW1) + poke(k(11), cv(kHW0))},
      {"peek 9, b0, word s_w1\n",
       peek(k(9), kB0) + peek(k(10), kSW1) + peek(k(11), kHW0) + combine(kSW1)},
      {"write 9, 1, word timer\n",
       write(k(9), k(1)) + write(k(10), cv(63)) + split(63) + write(k(11), cv(kHW0))},
      {"peek 10, word ptr\n", peek(k(10), kPtrL) + peek(k(11), kPtrH)},
      // peeksfr, readtable and pokesfr take the same high bytes.
      {"peeksfr 10, word s_w1\n", peeksfr(k(10), kSW1) + peeksfr(k(11), kHW0) + combine(kSW1)},
      {"readtable 0, word ptr\n", readtable(k(0), kPtrL) + readtable(k(1), kPtrH)},
      {"pokesfr 10, word s_w7\n", pokesfr(k(10), cv(63)) + split(63) + pokesfr(k(11), cv(kHW0))},
      {"peeksfr 10, word w0\n", peeksfr(k(10), kB0) + peeksfr(k(11), kB1)},
  };
  expect_fields(cases);
}

// A word item may not overlap the address variable. It also may not repeat a word, even under
// another name such as timer3 for s_w3.
TEST_F(ExtMemory, Refusals) {
  expect_refusal("peek b0, word w0\n", "Variable b0 clashes with variable w0!");
  expect_refusal("peek w0, word w0\n", "Word variable w0 used twice!");
  expect_refusal("poke s_w3, word timer3\n", "Word variable s_w3 (timer3) used twice!");
  expect_refusal("peek b1, b0, word w0\n", "Variable b1 clashes with variable w0!");
  expect_refusal("peek 10, word b0\n", "Word variable required!");
  expect_refusal("read 10, b0, word 5\n", "syntax error");
  // For constant byte forms, these register addresses are refused by both peeksfr and pokesfr.
  for (int address : {217, 255, 166, 167, 168}) {
    expect_refusal(("peeksfr " + std::to_string(address) + ", b0\n").c_str(), "Illegal peeksfr address");
    expect_refusal(("pokesfr " + std::to_string(address) + ", 1\n").c_str(), "Illegal pokesfr address");
  }
  // The word forms and a variable address are not tested.
  for (const char *source : {"peeksfr 216, b0\n", "peeksfr 165, b0\n", "pokesfr 169, 1\n",
                             "peeksfr 166, word w0\n", "pokesfr 217, word w0\n", "peeksfr b1, b0\n"}) {
    SCOPED_TRACE(source);
    // Each source must compile without a refusal. 165, 169 and 216 lie just outside the refused
    // addresses, and the word forms and the variable address are not checked against them.
    compile(source);
  }
}

// Only the byte forms of peek and poke with a constant address above 255 give notes. The word
// form, get and a variable address give none.
TEST_F(ExtMemory, HighAddressNotes) {
  struct Note {
    const char *source;
    const char *note;  // nullptr: none
  };
  const Note cases[] = {
      {"peek 300, b0\n", "\n#FIRM B1 Peek address values > 255 not supported by this firmware version, use "
                         "x=@ptr line # 0, char # 0\n#BUG BA Peek address values > 255 not supported by "
                         "this firmware version, use x=@ptr line # 0, char # 0\n0\tpeek\t300\tB0"},
      {"  poke 256, 1\n", "\n#FIRM B1 Poke address values > 255 not supported by this firmware version, "
                          "use @ptr=x line # 0, char # 2\n#BUG BA Poke address values > 255 not "
                          "supported by this firmware version, use @ptr=x line # 0, char # 2\n0\tpoke"},
      {"peek 255, b0\n", nullptr},
      {"peek 300, word w0\n", nullptr},
      {"get 300, b0\n", nullptr},
      {"peek b1, b0\n", nullptr},
  };
  // Each note is written as a FIRM line and then a BUG line, each ending in the source position,
  // followed by the simulation line. The column "char # 2" counts the two leading spaces before
  // poke.
  for (const Note &test : cases) {
    SCOPED_TRACE(test.source);
    // State is reset and the symbols are loaded again for every case, so each compile starts
    // fresh.
    ext_test::reset();
    scan_test::load_symbols();
    ext_test::SimCapture sim;
    compile_here(test.source);
    // rfind with position 0 only matches at the start, so the expected text must be a prefix of
    // the capture.
    if (test.note)
      EXPECT_EQ(sim.text().rfind(test.note, 0), 0u) << sim.text();
    else
      EXPECT_EQ(sim.text().find('#'), std::string::npos) << sim.text();
  }
}

// The position text of a note is written whole whatever its line and
// column: no fixed buffer cuts it or runs over.
TEST_F(ExtMemory, NotesWithLongPositionsAreWrittenWhole) {
  // The line number is well beyond the 32-bit range, and the column is the largest value a uint8_t
  // can hold.
  constexpr int64_t kFarLine = 1234567890123;
  constexpr uint8_t kLastColumn = 255;
  const std::string position = "line # 1234567890123, char # 255";
  // Marks a node with the far position and returns it, so the call can be written inline in the
  // argument list.
  auto at_far = [&](node *n) {
    n->line = kFarLine;
    n->col = kLastColumn;
    return n;
  };
  auto count = [&](const std::string &text) {
    size_t found = 0;
    // Counts every occurrence of the full position text; a shortened text would not match.
    for (size_t at = text.find(position); at != std::string::npos; at = text.find(position, at + 1)) found++;
    return found;
  };
  ext_test::SimCapture sim;
  ext::peek_head(at_far(new_node(T_PEEK)), ext_test::constant(300), ext_test::named("b0"), false);
  ext::poke_head(at_far(new_node(T_POKE)), ext_test::constant(300), ext_test::constant(1), false);
  ext::c_popram(at_far(new_node(T_POPVAR)));
  node *unary = new_node(T_ATAN);
  unary->tok = ext::UNARY_ATAN;
  ext::assign_unary(nullptr, at_far(ext_test::named("b0")), new_node('='), unary, ext_test::named("b1"));
  // As the high-address notes show, the peek and poke heads give two notes each at address 300.
  // The remaining four of the eight come from popram and the unary assignment.
  EXPECT_EQ(count(sim.text()), 8u) << sim.text();
}

// Each stack statement is one system command with a subcommand number. Aliases share a number:
// pushram and _backup both give 24, and _backup_pop_clr and _backup_clr_pop both give 27.
TEST_F(ExtMemory, StackCommands) {
  // The subcommand is written as a constant field right after the system token.
  auto system = [](int sub) { return tok(kSystem) + k(sub); };
  // push and pop write each item followed by a continuation field, 1 before another item and 0
  // after the last. A string pushes each character as a constant, and w2 is popped as code 54.
  const Case cases[] = {
      {"push b0, 5\n", system(16) + cv(kB0) + "1" + k(5) + "0"},
      {"_push \"ab\"\n", system(16) + k('a') + "1" + k('b') + "0"},
      {"pop b1, w2\n", system(20) + v(kB1) + "1" + v(54) + "0"},
      {"_pop b1\n", system(20) + v(kB1) + "0"},
      {"pushram\n", system(24)},
      {"_backup\n", system(24)},
      {"pushram clear\n", system(25)},
      {"pushram_clr\n", system(25)},
      {"_backup_clr\n", system(25)},
      {"_backup_pop\n", system(26)},
      {"_backup_pop_clr\n", system(27)},
      {"_backup_clr_pop\n", system(27)},
      {"popram\n", system(28)},
      {"_restore\n", system(28)},
  };
  expect_fields(cases);
}

}  // namespace
