// korvelq52: the multitasking generation for the Q52 part.
#include "chips/multitasking/q52.h"

int main(int argc, char **argv) { run_multitask(q52, argc, argv); }
