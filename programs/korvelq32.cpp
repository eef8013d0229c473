// korvelq32: the legacy generation for the 8-pin Q32 part.
#include "chips/legacy/q32.h"

int main(int argc, char **argv) { run_legacy(q32, argc, argv); }
