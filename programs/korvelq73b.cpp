// korvelq73b: the extended generation for the Q73 and Q76 parts with later firmware.
#include "chips/extended/q73.h"

int main(int argc, char **argv) { run_extended(q73b, argc, argv); }
