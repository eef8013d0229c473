// The start-up yardstick of tools/bench.sh: a C++ program that does nothing,
// built with the same compiler, flags and link options as the programs.
int main() {}
