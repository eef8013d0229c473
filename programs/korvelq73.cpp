// korvelq73: the extended generation for the Q73 and Q76 parts with the firmware A.0.
#include "chips/extended/q73.h"

int main(int argc, char **argv) { run_extended(q73, argc, argv); }
