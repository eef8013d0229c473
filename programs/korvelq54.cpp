// korvelq54: the multitasking generation's master build, for the Q54 and Q55 parts.
#include "chips/q54.h"
#include "frontend/driver.h"
#include "grammar/keywords.h"

int main(int argc, char **argv) {
  scan_rules = &mt_scan_rules;
  run_multitask(q54_profile, argc, argv);
}
