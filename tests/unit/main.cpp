// Test entry: the process compiles for the Q54 build (its chip and its
// generation's scanner rules) unless a test says otherwise.
#include <gtest/gtest.h>

#include "chips/multitasking/q54.h"

int main(int argc, char **argv) {
  install(q54);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
