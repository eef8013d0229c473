// The driver: start-up from the command line to the first token.
#pragma once

// Start-up: banner, switches, files, preprocessing, symbols, simulation header.
void init(int argc, char **argv);
