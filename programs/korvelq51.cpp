// korvelq51: the multitasking generation for the Q51 part.
#include "chips/multitasking/q51.h"

int main(int argc, char **argv) { run_multitask(q51, argc, argv); }
