// korvelq53: the multitasking generation for the Q53 part.
#include "chips/multitasking/q53.h"

int main(int argc, char **argv) { run_multitask(q53, argc, argv); }
