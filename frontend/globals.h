// Process-wide state of the driver: switches, directive results and files.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

// Switches (set by init from the command line).
extern int syntax_only;
extern int firmware_only;
extern int8_t slot;
extern std::string device;
extern int use_terminal;
extern int use_debug_high;
extern int report_pass;
extern int use_bin_file;
extern int use_lst_file;
extern int use_obj_file;
extern int use_ofp_file;
extern int use_ofp_file_sim;
extern int shift_line_numbers;

// Directive results and run-wide flags.
extern uint8_t revision;
extern uint8_t legacy_image;
extern int disable_table;
extern int disable_data;
extern int end_of_program;
extern int disable_auto_end;
extern int disable_debug;
// Serial speed factor chosen by #freq (1: 4800 baud, 2: 9600, 4: 19200).
extern int freq_multiplier;

// Files: error report, working copy then simulation file, side files.
extern FILE *oferr;
extern FILE *ofp;
extern FILE *obj;
extern FILE *eee;
extern FILE *bin;
extern FILE *lst;
extern std::string out_file;  // the latest derived file name
extern std::string out_file2; // the working copy's name
extern std::string source_path;

// The derived file name: the source path cut at its last '.', plus ext.
std::string make_name(const std::string &source, const char *ext);
