// korvelq54: the multitasking generation's master build, for the Q54 and Q55 parts.
#include "chips/multitasking/q54.h"

int main(int argc, char **argv) { run_multitask(q54, argc, argv); }
