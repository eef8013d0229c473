// The driver: start-up, the command line, file naming and the run sequence.
#include "frontend/driver.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <vector>

#include "frontend/diag.h"
#include "frontend/globals.h"
#include "frontend/preprocess.h"
#include "frontend/profile.h"
#include "frontend/run.h"
#include "frontend/scanner.h"
#include "frontend/working_copy.h"

// Set by read_switch from the leading "-" arguments: -s sets this alone, while -f and -g also set
// firmware_only, and only -g sets slot to 1.
int syntax_only = 0;
int firmware_only = 0;
int8_t slot = 0;
// Replaced by the text after "-c" in that switch.
std::string device = "/dev/tty.usbserial-0000101D";
// read_switch sets 1 for -d or -e, 2 for -dh or -eh, 3 for -t, 4 for -th and 5 for -ti; it stays 0
// without any of them.
int use_terminal = 0;
int use_debug_high = 0;
int report_pass = 0;
int use_bin_file = 0;
int use_lst_file = 0;
int use_obj_file = 0;
int use_ofp_file = 0;
int use_ofp_file_sim = 0;
int shift_line_numbers = 1;

uint8_t revision = 0;
uint8_t legacy_image = 0;
int disable_table = 0;
int disable_data = 0;
int end_of_program = 0;
int disable_auto_end = 0;
int disable_debug = 0;
int freq_multiplier = 1;

FILE *oferr = nullptr;
FILE *ofp = nullptr;
FILE *obj = nullptr;
FILE *eee = nullptr;
FILE *bin = nullptr;
FILE *lst = nullptr;
std::string out_file;
std::string out_file2;
std::string source_path;

// Cuts at the last '.', so "prog.bas" with ".err" gives "prog.err", and "prog" with no dot gives
// "prog.err" too; each call also records the result in out_file.
std::string make_name(const std::string &source, const char *ext) {
  size_t dot = source.rfind('.');
  std::string name = dot == std::string::npos ? source : source.substr(0, dot);
  name += ext;
  out_file = name;
  return name;
}

namespace {

constexpr int kVersionMajor = 4;
constexpr int kVersionMinor = 0;

void banner() {
  fputs(front_chip->banner, stdout);
  printf("Version %i.%i\n", kVersionMajor, kVersionMinor);
  fputs("BASIC compiler and downloader for KORVEL parts.\n", stdout);
  fputs("Use -h for the list of switches.\n\n", stdout);
  fflush(stdout);
}

[[noreturn]] void usage() {
  errno = 0;
  fputs("Incorrect usage. Use -h for help.\n", stderr);
  die(1);
}

// Always ends the run with status 0, so the switch 'h' case needs no break.
[[noreturn]] void help(bool advanced) {
  const DriverRules &rules = *generation->driver;
  fputs(rules.help_common, stdout);
  if (advanced) fputs(rules.help_advanced, stdout);
  fputs(rules.help_examples, stdout);
  die(0);
}

[[noreturn]] void bad_switch(const char *arg) {
  fprintf(stderr, "Illegal command line switch used '%s'!\n", arg);
  die(1);
}

// -b: the binary file, or the generation's refusal, which ends the run.
void b_switch() {
  const char *refusal = generation->driver->b_switch_refusal;
  if (!refusal) {
    use_bin_file = 1;
    return;
  }
  fputs(refusal, stdout);
  die(0);
}

// One switch, decided by its second character (and the third for d, e, h, t).
void read_switch(const char *arg) {
  // arg[2] is read only when arg[1] is not the terminator; "-" alone falls to the default case and
  // is refused.
  char third = arg[1] ? arg[2] : '\0';
  switch (arg[1]) {
    case 'a': use_ofp_file = 1; use_ofp_file_sim = 0; break;
    case 'b': b_switch(); break;
    case 'c': device = arg + 2; break;
    // Any third character but 'h' gives 1, so "-dx" acts as "-d".
    case 'd': use_terminal = third == 'h' ? 2 : 1; break;
    case 'e':
      if (!generation->driver->has_e_switch) bad_switch(arg);
      use_terminal = third == 'h' ? 2 : 1;
      use_debug_high = 1;
      break;
    case 'f': syntax_only = 1; firmware_only = 1; break;
    case 'g':
      if (!generation->driver->has_g_switch) bad_switch(arg);
      syntax_only = 1;
      firmware_only = 1;
      slot = 1;
      break;
    case 'h': help(third == 'a');
    case 'i': shift_line_numbers = 0; break;
    case 'l': use_lst_file = 1; break;
    case 'm': use_ofp_file = 1; use_ofp_file_sim = 1; break;
    case 'o': use_obj_file = 1; break;
    case 'p': report_pass = 1; break;
    case 's': syntax_only = 1; break;
    // "-th" gives 4, "-ti" gives 5, and "-t" or any other third character gives 3.
    case 't': use_terminal = third == 'h' ? 4 : third == 'i' ? 5 : 3; break;
    default: bad_switch(arg);
  }
}

const char *sim_ext() { return use_ofp_file_sim ? ".sim" : ".asm"; }

// Two names of one file (a link, or a path spelt differently).
bool same_file(const std::string &a, const std::string &b) {
  struct stat sa, sb;
  // A file that does not exist yet fails stat and gives false, so the caller's name comparison is
  // the only check for files not yet created.
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// A derived file that this run creates must never be the source itself,
// whether by name or through a link.
void refuse_self_overwrite() {
  // The error file and the working copy are made on every run; the other extensions are added only
  // when their switch is on.
  std::vector<const char *> exts = {".err", ".ba~"};
  if (use_ofp_file) exts.push_back(sim_ext());
  if (use_obj_file) exts.push_back(".obj");
  if (use_obj_file && front_chip->writes_data_file) exts.push_back(".eee");
  if (use_bin_file) exts.push_back(".kvb");
  if (use_lst_file) exts.push_back(".lst");
  for (const char *ext : exts) {
    std::string derived = make_name(source_path, ext);
    if (derived == source_path || same_file(derived, source_path)) {
      fprintf(stderr, "BASIC source file '%s' would be overwritten by its own %s file!\n",
              source_path.c_str(), ext);
      die(1);
    }
  }
}

FILE *create_side_file(const char *ext, const char *failure) {
  // nerr never returns, so the returned stream is never null.
  FILE *f = fopen(make_name(source_path, ext).c_str(), "wb");
  if (!f) nerr(nullptr, "%s", failure);
  return f;
}

void open_side_files() {
  if (use_ofp_file) {
    // Opened after open_sources has cleared ofp, so this pointer then holds the simulation file
    // instead of the working copy.
    ofp = fopen(make_name(source_path, sim_ext()).c_str(), "w");
    if (!ofp) die(1);
  }
  if (use_obj_file) {
    obj = create_side_file(".obj", "Can't open object file !");
    if (front_chip->writes_data_file) eee = create_side_file(".eee", "Can't open data eeprom file !");
  }
  if (use_bin_file) bin = create_side_file(".kvb", "Can't open binary file !");
  if (use_lst_file) lst = create_side_file(".lst", "Can't open list file !");
}

// The working copy is claimed before any file of the run is written, so a
// run that finds it in use leaves the other run's files alone. One that
// cannot be opened is reported where the run needs it, after the error file
// is open (write_working_copy gives no stream then).
void claim_working_copy_of_source() {
  out_file2 = make_name(source_path, ".ba~");
  if (claim_working_copy(out_file2.c_str()) == WorkingCopyClaim::kInUse) {
    fprintf(stderr, "BASIC source file '%s' is being compiled by another run: its working copy '%s' is in use!\n",
            source_path.c_str(), out_file2.c_str());
    die(1);
  }
}

void open_sources() {
  fflush(stdout);
  scan_in = fopen(source_path.c_str(), "r");
  if (!scan_in) {
    printf("Can't open BASIC file '%s'!", source_path.c_str());
    printf(" \n");
    fflush(stdout);
    nerr(nullptr, "Can't open BASIC file '%s'!", source_path.c_str());
  }
  // The preprocessor reads the source and writes the working copy; the scanner then reads the
  // working copy, not the source.
  ofp = write_working_copy();
  if (!ofp) nerr(nullptr, "Can't open ba~ file '%s'!", out_file2.c_str());
  allocating("preprocessor", [] { preprocess(scan_in, ofp); });
  scan_in = nullptr;
  ofp = nullptr;
  scan_in = fopen(out_file2.c_str(), "r");
  if (!scan_in) nerr(nullptr, "Can't open BASIC input file '%s'!", out_file2.c_str());
}

}  // namespace

// The order matters: self-overwrite is checked before any file is created, the working copy is
// claimed before any file is written, and the error file is opened before open_sources, so errors
// from that step also reach it.
void init(int argc, char **argv) {
  errno = 0;
  banner();
  errno = 0;
  if (argc < 2) usage();
  int i = 1;
  // Switches are the leading arguments that begin with '-'; the first argument without one ends
  // them.
  for (; i < argc && argv[i][0] == '-'; i++) read_switch(argv[i]);
  // Where the generation allows it, when every argument began with '-', the last one (already read
  // as a switch) is also taken as the source path.
  if (i >= argc && generation->driver->last_switch_is_source) i = argc - 1;
  if (i >= argc) {
    fputs("No BASIC source file given. Use -h for help.\n", stderr);
    die(1);
  }
  // Where the generation takes one source only, any argument after it is refused, and the message
  // names the source argument.
  if (generation->driver->one_source_only && i + 1 < argc) bad_switch(argv[i]);
  source_path = argv[i];
  // Only checks that the source can be opened for reading; the stream is closed at once.
  FILE *probe = fopen(source_path.c_str(), "r");
  if (!probe) {
    fprintf(stderr, "Can't open BASIC source file '%s'!\n", source_path.c_str());
    die(1);
  }
  fclose(probe);
  refuse_self_overwrite();
  claim_working_copy_of_source();
  std::string err_name = make_name(source_path, ".err");
  oferr = fopen(err_name.c_str(), "w");
  if (!oferr) {
    const DriverRules &rules = *generation->driver;
    const std::string &named = rules.error_file_names_source ? source_path : err_name;
    fprintf(stderr, rules.error_file_refusal, named.c_str());
    die(1);
  }
  open_sources();
  open_side_files();
  init_symbols();
  generation->sim_header(source_path.c_str());
  // Cleared so that a later err report does not append a system error left over from start-up.
  errno = 0;
}
