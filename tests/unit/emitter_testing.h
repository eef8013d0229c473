// Helpers of the token emitter and statement tests: reading the stream back
// from the word image, a fresh emitter state, operand nodes, and a captured
// simulation file.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "emitter/emitter.h"
#include "frontend/globals.h"
#include "frontend/node.h"
#include "multitasking/state.h"
#include "tests/unit/emitter_shared.h"

using namespace mt;

// Stream bit p as the bit writers left it in MEM (before the odd bytes are
// repacked): bits 0-7 of word p / 14 in its even byte, 8-13 in its odd byte.
inline int stream_bit(int p) {
  int word = p / 14, k = p % 14;
  uint8_t byte = k < 8 ? MEM[2 * word] : MEM[2 * word + 1];
  int shift = k < 8 ? k : k - 8;
  return (byte & (0x80 >> shift)) ? 1 : 0;
}

// Stream bits [from, to) as a text of '0' and '1'.
inline std::string stream_text(int from, int to) {
  std::string bits;
  for (int p = from; p < to; p++) bits += static_cast<char>('0' + stream_bit(p));
  return bits;
}

// The bits written since `from`, up to the bit cursor.
inline std::string written_since(int from) { return stream_text(from, next); }

// A whole program image of zeros, the cursor after the header, no records.
inline void reset_emitter() {
  next = 22;
  reset_images_and_fixups();
  disable_data_force_off = 0;
  for (int t = 0; t < 8; t++) {
    lab_fix_start[t].clear();
    next_fix_start[t] = 0;
  }
}

// A test that starts from a fresh emitter and the predefined symbols.
class EmitterTest : public testing::Test {
 protected:
  void SetUp() override {
    reset_emitter();
    init_symbols();
  }
};

// A constant node of the value.
inline node *constant(int64_t value) {
  node *n = new_node(leaf::T_CONST);
  n->value = value;
  return n;
}

// A variable node referring to the name.
inline node *var(const char *name) { return sym_ref(name, leaf::T_VAR); }
