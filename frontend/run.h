// The run sequence shared by every program, and the descriptions of what a
// generation does at each of its steps. The front end is the lowest layer:
// the steps of the upper layers (parser, wrap-up, device link) reach the run
// through these descriptions, never through an include.
#pragma once
#include <span>
#include <string>

struct Directive;

// The command line of a generation: the switches it knows, its help text and
// its rules for what follows the switches.
struct DriverRules {
  const char *help_common;       // "Usage:" up to the common switches
  const char *help_advanced;     // the advanced switches (-ha)
  const char *help_examples;     // "Examples:" to the end
  bool has_g_switch;             // -g: firmware check in slot 1
  bool has_e_switch;             // -e, -eh: debug display of b14-b27
  const char *b_switch_refusal;  // -b refused with this text and status 0; nullptr: -b writes .kvb
  bool one_source_only;          // anything after the source file is an illegal switch
  const char *error_file_refusal; // the error report file cannot be created ("%s": its name, or see below)
  bool error_file_open_to_end;   // the error report file stays open through the displays
  // When every argument is a switch, the last one is taken as the source
  // file's name (else the run stops: no source file given).
  bool last_switch_is_source = false;
  // error_file_refusal names the source file instead of the error report file.
  bool error_file_names_source = false;
};

// What one generation does: its command line and directives, its parser and
// the wrap-up of the image.
struct Generation {
  const DriverRules *driver;
  std::span<const Directive> directives;  // tried in this order on each '#' line
  void (*sim_header)(const char *source);  // the simulation file's first lines
  int (*parse)();                // the parser, called once
  void (*wrap_up)();             // completes the image and writes the side files
  // Blank and one- or two-character lines go through the preprocessor like
  // any other (commented out inside blocks and skipped sections); else they
  // pass unchanged.
  bool every_line_preprocessed = false;
};

// The device link's steps of a run, in the order the run takes them.
struct LinkSteps {
  void (*header_constants)();    // fixed bytes of the download image header
  int (*page_order)();           // page ordering; returns the memory count
  int (*memory_used)(int count); // "Memory used" figure from that count
  void (*download)();
  void (*firmware_check)();      // -f, -g
  void (*binary_file)();         // -b
  int (*debug_display)(const std::string &device);
  int (*terminal)(const std::string &device);
};

// Runs one compilation from end to end and exits with the run's status
// (the program's top level); never returns.
[[noreturn]] void run(const Generation &generation, const LinkSteps &link, int argc, char **argv);

// The generation of the running program (set by run).
extern const Generation *generation;
