// korvelq41b: the legacy generation for the Q41 and Q42 parts without the new-firmware option.
#include "chips/legacy/q41.h"

int main(int argc, char **argv) { run_legacy(q41b, argc, argv); }
