// korvelq74: the extended generation's master build, for the Q74 and Q77 parts.
#include "chips/extended/q74.h"

int main(int argc, char **argv) { run_extended(q74, argc, argv); }
