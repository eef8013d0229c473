// korvelq56: the multitasking generation for the Q56 part.
#include "chips/multitasking/q56.h"

int main(int argc, char **argv) { run_multitask(q56, argc, argv); }
