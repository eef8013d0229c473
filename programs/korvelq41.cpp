// korvelq41: the legacy generation for the Q41 and Q42 parts with the new-firmware option.
#include "chips/legacy/q41.h"

int main(int argc, char **argv) { run_legacy(q41, argc, argv); }
