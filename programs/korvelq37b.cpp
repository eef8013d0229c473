// korvelq37b: the legacy generation for the Q37 part without the new-firmware option.
#include "chips/legacy/q37.h"

int main(int argc, char **argv) { run_legacy(q37b, argc, argv); }
