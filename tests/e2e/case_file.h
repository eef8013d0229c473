// End-to-end case files: one run of a program on small input files, with the
// expected exit status, standard output, standard error and output files.
//
// Format (lines before the first section):
//   # comment
//   program: korvelq54          (default korvelq54)
//   args: -s prog.bas           (split at blanks; {port} is the chip double's port)
//   stdin: text                 (standard input; C escapes allowed; default empty)
//   status: 1
//   chip: <chip double script>  (see tests/tools/chip_double.h; optional;
//                               standard input then arrives once the script has run)
// Sections, each "=== NAME [modifiers]" followed by its content lines:
//   NAME is an input file (written before the run) when it ends in ".bas" or
//   the modifier "input" is given; "stdout", "stderr" and any other name are
//   checked after the run: "chip" is what the chip double received and
//   "chip-settings" its record of the port settings (chip_double.h).
// Modifiers:
//   noeol     drop the content's final line break
//   escaped   decode C escapes (\n \r \t \\ \" \xHH \0) in the content
//   contains  the output must contain the content
//   hexprefix the file must begin with the bytes given in hex
//   hex       the file must be exactly the bytes given in hex
//   at=N      with hexprefix: the bytes must stand from offset N on
//   size=N    the file must have N bytes (no content needed)
//   absent    the file must not exist
//   input     the section is an input file
#pragma once
#include <string>
#include <vector>

struct CaseSection {
  std::string name;
  std::string content;
  bool input = false;
  bool contains = false;
  bool hexprefix = false;
  bool hex = false;
  bool absent = false;
  long size = -1;
  long at = 0;  // offset of a hexprefix comparison
};

struct CaseFile {
  std::string path;
  std::string program = "korvelq54";
  std::vector<std::string> args;
  std::string stdin_text;
  int status = 0;
  std::string chip_script;
  std::vector<CaseSection> sections;
};

CaseFile parse_case_file(const std::string &path);
std::string unescape(const std::string &text);
std::vector<unsigned char> parse_hex(const std::string &text);
