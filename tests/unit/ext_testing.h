// Helpers of the extended generation's tests: the Q74 build installed, a
// fresh image and records, reading the flat image back bit by bit, operand
// nodes, a captured simulation file, and compiling a source in memory.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "chips/extended/q74.h"
#include "emitter/emitter.h"
#include "emitter/records.h"
#include "emitter/statements.h"
#include "frontend/globals.h"
#include "frontend/node.h"
#include "tests/unit/scan_helpers.h"
#include "tests/unit/emitter_shared.h"

namespace ext_test {

using ::bits;
using ::image_bit;
using ::image_bits;

// The Q74 build with a whole image of zeros and no records, the cursor
// after the program header.
inline void reset() {
  install(q74);
  reset_images_and_fixups();
  next_gosub = 1;
  use_interrupt = 0;
  need_fix = 0;
  stmt::if_idx = 0;
}

class Test : public testing::Test {
 protected:
  void SetUp() override {
    reset();
    scan_test::load_symbols();
  }
};

inline node *constant(int64_t value) {
  node *n = new_node(leaf::T_CONST);
  n->value = value;
  n->flags |= F_CONST;
  return n;
}

// A node of a name as the scanner makes it: a predefined or defined name
// with its kind and value.
inline node *named(const char *name) { return sym_ref(name, leaf::T_VAR); }

using ::SimCapture;

}  // namespace ext_test
