// Symbol definitions, the symbol directive's folding and node duplication.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frontend/node.h"
#include "frontend/symdef.h"
#include "tests/unit/run_ends.h"

using leaf::T_CONST;
using leaf::T_LABEL;
using leaf::T_STRING;
using leaf::T_VAR;

namespace {

// Builds a constant leaf: token T_CONST, the given value, and F_CONST and F_LEAF added to the
// flags new_node sets.
node *number(int64_t v) {
  node *n = new_node(T_CONST);
  n->value = v;
  n->flags |= F_CONST | F_LEAF;
  return n;
}

node *op(int code) { return new_node(code); }

// symbol NAME = a op b, returning NAME's value. Each fold defines a name of
// its own: a name is defined once.
int64_t fold(int64_t a, int code, int64_t b) {
  static int folds = 0;
  std::string name = "x" + std::to_string(++folds);
  init_symbols();
  // The directive's nodes in order: keyword 305, the name, '=', the left operand, the operator
  // node, the right operand; the fold leaves the name as a constant holding the result.
  c_symbol_add(new_node(305), sym_ref(name.c_str(), T_VAR), new_node('='), number(a), op(code), number(b));
  sym *s = sym_lookup(name.c_str());
  EXPECT_EQ(s->kind, T_CONST);
  return s->value;
}

}  // namespace

// Worked rows: 300 * 300 = 90000, whose low 16 bits are 90000 - 65536 = 24464 and whose high part
// is 1; with code 16, 65 mod 64 = 1, so 1 becomes 2.
TEST(SymbolFolding, OperatorTable) {
  struct Case {
    int64_t a;
    int code;
    int64_t b;
    uint64_t want;
  } cases[] = {
      {5, 2, 10, ~uint64_t{0} - 4},  // wraps to 2^64 - 5
      {300, 3, 300, 600},
      {300, 4, 300, 24464},          // low 16 bits of the product
      {300, 5, 300, 1},              // high part of the product
      {7, 6, 2, 1},
      {7, 7, 2, 3},
      {0xFF, 8, 0x0F, 0xF0},
      {0xFF, 9, 0x0F, 0x0F},
      {0, 10, 0, ~uint64_t{0}},
      {0xF0, 11, 0x0F, 0xFF},
      {1, 12, 1, ~uint64_t{0}},
      {6, 13, 3, 5},
      {1, 16, 65, 2},                // shift count taken modulo 64
      {8, 17, 3, 1},
      {1, 21, 1, ~uint64_t{1}},
      {1, 22, 2, ~uint64_t{3}},
  };
  // Each result is compared as uint64_t, so negative folds such as 5 - 10 match their 64-bit
  // patterns.
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " op " << c.code << " " << c.b);
    EXPECT_EQ(static_cast<uint64_t>(fold(c.a, c.code, c.b)), c.want);
  }
}

TEST(SymbolFolding, RefusedOperatorsAndZeroDivisors) {
  // Codes 14, 15, 18, 19 and 20 are refused whatever the operands; codes 6 and 7 fail here only
  // because fold passes 0 as the right operand.
  const std::pair<int, const char *> refused[] = {{14, "MIN not supported"}, {15, "MAX not supported"},
                                                  {18, "\\*/ not supported"}, {19, "DIG not supported"},
                                                  {20, "REV not supported"}, {6, "Division by zero!"},
                                                  {7, "Division by zero!"}};
  for (auto [code, message] : refused) EXPECT_RUN_ENDS(fold(5, code, 0), 1, message);
}

TEST(SymbolDirective, VariableOperandIsRefusedInFolding) {
  // b0 is a predefined variable, so it cannot be folded; the message gives its name upper-cased.
  EXPECT_RUN_ENDS(
      {
        init_symbols();
        c_symbol_add(new_node(305), sym_ref("x", T_VAR), new_node('='), sym_ref("b0", T_VAR), op(3), number(1));
      },
      1, "Incorrect symbol - B0");
}

TEST(SymbolDirective, DefinitionsAndRefusals) {
  init_symbols();
  // The reference made before the definition is expected to take b0's kind and value, 34, once
  // counter is defined.
  node *pending = sym_ref("counter", T_VAR);  // a use before the definition
  c_symbol(new_node(305), sym_ref("counter", T_VAR), new_node('='), sym_ref("b0", T_VAR));
  EXPECT_EQ(pending->tok, T_VAR);
  EXPECT_EQ(pending->value, 34);
  // Defining through a constant such as B.1 makes LED a constant; the lookup ignores case.
  c_symbol(new_node(305), sym_ref("LED", T_VAR), new_node('='), sym_ref("B.1", T_VAR));
  EXPECT_EQ(sym_lookup("led")->value, 1);
  EXPECT_EQ(sym_lookup("led")->kind, T_CONST);
  EXPECT_RUN_ENDS(c_symbol(new_node(305), sym_ref("b0", T_VAR), new_node('='), number(5)), 1,
                  "Symbol is already defined!");
  EXPECT_RUN_ENDS(c_symbol(new_node(305), sym_ref("y", T_VAR), new_node('='), sym_ref("z", T_VAR)), 1,
                  "Unknown symbol - z");
  // The name has 31 characters and is refused as too long.
  EXPECT_RUN_ENDS(c_symbol(new_node(305), sym_ref("abcdefghijabcdefghijabcdefghij1", T_VAR), new_node('='), number(1)),
                  1, "Symbol too long - abcdefghijabcdefghijabcdefghij1");
}

TEST(Labels, LabelConvAndRefusal) {
  init_symbols();
  node *first = sym_ref("there", T_VAR);
  node *second = sym_ref("there", T_VAR);
  // label_conv returns the node it is given and turns the name and its earlier reference into
  // labels.
  EXPECT_EQ(label_conv(second), second);
  EXPECT_EQ(first->tok, T_LABEL);
  EXPECT_EQ(second->tok, T_LABEL);
  EXPECT_EQ(sym_lookup("there")->kind, T_LABEL);
  // A predefined variable such as b3 cannot become a label.
  EXPECT_RUN_ENDS(label_conv(sym_ref("b3", T_VAR)), 1, "Expected a label not the variable B3");
}

TEST(DupNode, ReferenceAndPlainCopies) {
  init_symbols();
  node *v = sym_ref("later", T_VAR);
  v->line = 4;
  v->col = 9;
  // With 0 as the second argument the copy keeps the token, position and symbol, and goes to the
  // head of the name's pending list.
  node *copy = dup_node(v, 0);
  EXPECT_NE(copy, v);
  EXPECT_EQ(copy->sp, v->sp);
  EXPECT_EQ(v->sp->refs, copy);  // registered on the pending list
  EXPECT_EQ(copy->line, 4);
  EXPECT_EQ(copy->col, 9);
  node *k = number(42);
  // A nonzero second argument replaces the token, here with 77, and keeps the value.
  node *c = dup_node(k, 77);
  EXPECT_EQ(c->tok, 77);
  EXPECT_EQ(c->value, 42);
  // A duplicated string owns its own text.
  node *s = new_node(T_STRING);
  // The length is 3 and the buffer holds 4 bytes, including an embedded zero, so the copy must go
  // by len and not stop at the first zero byte.
  s->len = 3;
  s->text = static_cast<char *>(alloc(4, "String constant"));
  memcpy(s->text, "a\0b", 4);
  node *t = dup_node(s, 0);
  ASSERT_NE(t->text, s->text);
  EXPECT_EQ(std::string(t->text, 3), std::string("a\0b", 3));
  free_node(s);
  free_node(t);
}
