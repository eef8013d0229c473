// korvelq38: the legacy generation for the Q38 part.
#include "chips/legacy/q38.h"

int main(int argc, char **argv) { run_legacy(q38, argc, argv); }
