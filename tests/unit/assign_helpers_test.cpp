// The chain and assign writers that other statements call with variable
// codes and constants (no statement of the assignment forms reaches these
// code-based entry points, so they are checked here bit for bit).
#include <gtest/gtest.h>

#include <string>

#include "emitter/emitter.h"
#include "emitter_testing.h"
#include "frontend/node.h"
#include "multitasking/assign.h"
#include "multitasking/commands.h"

using namespace mt;

namespace {

class AssignHelpers : public EmitterTest {};

const std::string kLet = bits(21, 5);
const std::string kAssign = bits(10, 5);
std::string code(int c) { return bits(c, 7); }
std::string op(int o) { return bits(o, 4); }

TEST_F(AssignHelpers, ChainFromCodesAndConstants) {
  // b1 = b0 / 10 MOD w2, ended: the layout every digit or word statement uses.
  int start = next;
  chain_start(7, code_operand(34), 35, kOpLoad);
  chain_next(value_operand(10), kOpDiv);
  chain_next(code_operand(54), kOpMod);
  chain_end();
  EXPECT_EQ(written_since(start), kLet + "0" + code(34) + code(35) + op(1) + "1" + "1" "01" "1010" +
                                      op(7) + "1" + "0" + code(54) + op(6) + "0");
  EXPECT_EQ(LINE[start], 8);  // line 7 counted from 0, shifted by one
}

TEST_F(AssignHelpers, ChainFromNodesConsumesThem) {
  node *first = constant(2);
  node *second = var("b3");
  int start = next;
  chain_start(0, node_operand(first), 40, kOpNegLoad);
  chain_next(node_operand(second), kOpAdd);
  chain_end();
  EXPECT_EQ(written_since(start),
            kLet + "1" "01" "0010" + code(40) + op(0) + "1" "0" + code(37) + op(3) + "0");
  EXPECT_FALSE(first->flags & F_USED);
  EXPECT_FALSE(second->flags & F_USED);
}

TEST_F(AssignHelpers, BinaryStartIsInPlaceOnlyForTheDestinationVariable) {
  struct Case {
    const char *a;  // first operand: a variable name, or nullptr for the constant 5
    int dest;
    bool in_place;
  };
  const Case cases[] = {
      {"b0", 34, true},
      {"b1", 34, false},
      {nullptr, 5, false},        // a constant equal to the code never is
      {"@bptr", 121, false},      // pointer-access codes never are
      {"@bptrinc", 123, false},
      {"@bptrdec", 125, false},
      {"bptr", 119, true},
  };
  for (const Case &c : cases) {
    node *a = c.a ? var(c.a) : constant(5);
    int a_code = static_cast<int>(a->value);
    std::string a_field = c.a ? std::string("0").append(code(a_code)) : "1" "01" "0101";
    int start = next;
    chain_start_binary(0, a, constant(1), c.dest, kOpAdd);
    std::string expected = c.in_place ? kLet + "1" "00" "1" + code(c.dest) + op(3)
                                      : kLet + a_field + code(c.dest) + op(1) + "1" + "1" "00" "1" + op(3);
    EXPECT_EQ(written_since(start), expected) << (c.a ? c.a : "5");
  }
}

TEST_F(AssignHelpers, AssignCommandHasNoOperatorAndNoEndBit) {
  int start = next;
  assign_write(3, node_operand(constant(0)), 36);
  assign_write(3, code_operand(113), 37);
  EXPECT_EQ(written_since(start),
            kAssign + "1" "00" "0" + code(36) + kAssign + "0" + code(113) + code(37));
}

TEST_F(AssignHelpers, StickyTaskFieldsBracketScratchUse) {
  int start = next;
  sticky_task(2, 1);
  int middle = next;
  sticky_task(2, 0);
  EXPECT_EQ(stream_text(start, middle), bits(12, 5) + "1" "10" + bits(36, 8) + "1" "00" "1" + "11");
  EXPECT_EQ(written_since(middle), bits(12, 5) + "1" "10" + bits(36, 8) + "1" "00" "0" + "11");
  EXPECT_EQ(LINE[start], 3);
  EXPECT_EQ(LINE[middle], 3);
}

}  // namespace
