// Node pool and symbol table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chips/chip.h"
#include "frontend/node.h"
#include "frontend/scanner.h"
#include "tests/unit/run_ends.h"

using leaf::T_CONST;
using leaf::T_LABEL;
using leaf::T_VAR;

TEST(NodePool, BlocksOfThirtyTwoHandedOutLastFirst) {
  node *first = new_node(T_VAR);
  node *second = new_node(T_VAR);
  // The block's last node is handed out at once, the one before it next.
  EXPECT_EQ(second, first - 1);
  std::vector<node *> taken = {first, second};
  for (int i = 0; i < 30; i++) taken.push_back(new_node(T_VAR));
  EXPECT_EQ(taken.back(), first - 31);  // the block's first node is taken last
  node *thirty_third = new_node(T_VAR);
  EXPECT_FALSE(thirty_third >= first - 31 && thirty_third <= first) << "33rd node from the first block";
}

TEST(NodePool, NewNodeTakesPositionAndReleasedNodesComeBackInOrder) {
  line_num = 7;
  col = 300;
  node *n = new_node(0x1FF);
  EXPECT_EQ(n->tok, 0xFF);
  EXPECT_EQ(n->line, 7);
  EXPECT_EQ(n->col, 300 & 0xFF);
  EXPECT_EQ(n->flags, F_USED);
  // Drain the block so that the free list is empty, then give two back.
  std::vector<node *> rest;
  for (int i = 0; i < 31; i++) rest.push_back(new_node(1));
  free_node(rest[3]);
  free_node(rest[9]);
  EXPECT_EQ(new_node(1), rest[3]);
  EXPECT_EQ(new_node(1), rest[9]);
}

TEST(NodePool, ReleasingANodeTwiceIsTheNextWithoutForError) {
  EXPECT_RUN_ENDS(
      {
        node *n = new_node(1);
        free_node(n);
        free_node(n);
      },
      1, "Program contains Next without For!");
}

TEST(Symbols, CaselessHashAndCompare) {
  EXPECT_EQ(hash_val("b0"), hash_val("B0"));
  EXPECT_EQ(hash_val("AB"), ('A' + 'B') % 256);
  EXPECT_EQ(cmp_ncase("pinA.3", "PINA.3"), 0);
  EXPECT_LT(cmp_ncase("A", "B"), 0);
  EXPECT_GT(cmp_ncase("b", "A"), 0);
}

TEST(Symbols, PredefinedNamesOfQ54) {
  init_symbols();
  struct Row {
    const char *name;
    int kind;
    int value;
  } rows[] = {{"b0", T_VAR, 34},       {"B27", T_VAR, 111},      {"w13", T_VAR, 126},
              {"pina.3", T_VAR, 11},   {"PINC.3", T_VAR, 11},    {"b.1", T_CONST, 1},
              {"c.7", T_CONST, 15},    {"@bptrinc", T_VAR, 123}, {"_h_w1", T_VAR, 115},
              {"I2CSLOW_32", T_CONST, 207}, {"B115200_32", T_CONST, 68}, {"tab", T_CONST, 9},
              {"time", T_VAR, 63},     {"m32", T_CONST, 242}};
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    sym *s = sym_lookup(r.name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, r.kind);
    EXPECT_EQ(s->value, r.value);
    EXPECT_EQ(s->flags, r.kind == T_CONST ? F_CONST : 0);
  }
  // Every variable code 0-127 has a name.
  std::vector<bool> named(128);
  for (auto *bucket : sym_hash)
    for (sym *s = bucket; s; s = s->chain)
      if (s->kind == T_VAR && s->value < 128) named[static_cast<size_t>(s->value)] = true;
  for (int code = 0; code < 128; code++) EXPECT_TRUE(named[static_cast<size_t>(code)]) << code;
}

TEST(Symbols, UndefinedNamesCollectTheirReferences) {
  init_symbols();
  node *a = sym_ref("loop1", T_VAR);
  node *b = sym_ref("LOOP1", T_VAR);
  sym *s = sym_lookup("loop1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->flags, F_UNDEF);
  EXPECT_EQ(s->refs, b);
  EXPECT_EQ(b->lval, a);
  EXPECT_TRUE(a->flags & F_UNDEF);
  EXPECT_EQ(sym_find("loop1"), 0);
  free_node(b);
  EXPECT_EQ(s->refs, a);
  EXPECT_EQ(a->lval, nullptr);
}

TEST(Symbols, DefinedNameGivesItsKindAndValue) {
  init_symbols();
  node *n = sym_ref("B.1", T_VAR);
  EXPECT_EQ(n->tok, T_CONST);
  EXPECT_EQ(n->value, 1);
  EXPECT_TRUE(n->flags & F_CONST);
  EXPECT_EQ(sym_find("b.1:"), 1);
}

TEST(Symbols, SameBucketNewestFirst) {
  // "AB" and "BA" hash alike.
  node *x = sym_ref("AB", T_VAR);
  node *y = sym_ref("BA", T_VAR);
  EXPECT_EQ(sym_hash[hash_val("AB")], y->sp);
  EXPECT_EQ(y->sp->chain, x->sp);
  EXPECT_EQ(sym_lookup("ab"), x->sp);
}

namespace {

// What the table finds for a name by walking the name's hash chain.
sym *chain_lookup(const char *name) {
  for (sym *s = sym_hash[hash_val(name)]; s; s = s->chain)
    if (cmp_ncase(s->name, name) == 0) return s;
  return nullptr;
}

std::string swap_case(std::string name, unsigned pattern) {
  for (size_t i = 0; i < name.size(); i++) {
    char &c = name[i];
    if (((pattern >> (i % 32)) & 1) == 0) continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

}  // namespace

// With tens of thousands of names the lookup still finds, in any case, the
// entry a walk of the hash chain finds first: the newest of a name, and
// nothing for a name not entered.
TEST(Symbols, ManyNamesFoundAsByTheirChains) {
  init_symbols();
  std::vector<std::string> names;
  for (int i = 0; i < 30000; i++) {
    std::string n = (i % 3 ? "name" : "L_") + std::to_string(i);
    if (i % 7 == 0) n = std::string(31 - n.size(), 'q') + n;  // 31 characters
    names.push_back(n);
    sym_ref(n.c_str(), i % 2 ? T_VAR : T_LABEL);
  }
  // Names that differ only outside a-z/A-Z are different names.
  names.insert(names.end(), {"\xE9t\xE9", "\xC9T\xC9", "a.b", "A_B", "@bptr", "pinc.3"});
  for (const char *n : {"\xE9t\xE9", "\xC9T\xC9", "a.b", "A_B"}) sym_ref(n, T_VAR);
  init_symbols();  // a second load: the newer predefined entries hide the older
  for (size_t i = 0; i < front_chip->symbols.count; i++) names.push_back(front_chip->symbols.rows[i].name);

  for (size_t i = 0; i < names.size(); i++) {
    std::string asked = swap_case(names[i], static_cast<unsigned>(i * 2654435761u));
    sym *expected = chain_lookup(asked.c_str());
    ASSERT_NE(expected, nullptr) << asked;
    ASSERT_EQ(sym_lookup(asked.c_str()), expected) << asked;
  }
  EXPECT_EQ(sym_lookup("\xC9t\xE9"), nullptr);  // bytes above 0x7F are not folded
  for (const char *absent : {"name1x", "name", "L_1", "", "q", "nameA"})
    EXPECT_EQ(sym_lookup(absent), chain_lookup(absent)) << absent;
  EXPECT_EQ(sym_lookup("nameA"), nullptr);
}
