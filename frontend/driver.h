// The driver of the multitasking generation's builds.
#pragma once

struct ChipProfile;

// Start-up: banner, switches, files, preprocessing, symbols, simulation header.
void init(int argc, char **argv);
// Runs one compilation from end to end for the given chip; never returns.
[[noreturn]] int run_multitask(const ChipProfile &profile, int argc, char **argv);
