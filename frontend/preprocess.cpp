// The directive preprocessor. Copies the source into the working copy, one
// line out for every line in, so that line numbers stay those of the source.
// A handled directive line becomes a comment ("rem " in front); a wrong one is
// replaced by its message, at which the parser later stops with "syntax error".
// Lines of any length and any bytes (8-bit, NUL) pass through intact.
#include "frontend/preprocess.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontend/diag.h"
#include "frontend/globals.h"
#include "frontend/profile.h"
#include "frontend/run.h"
#include "frontend/scanner.h"

std::string comstring;

namespace {

// A name known to #korvel, #ifdef and #ifndef, and set by #define/#undefine.
struct def_entry {
  std::string name;
  int defined;
};

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The name in lower case: the key under which names are matched.
std::string folded(std::string_view name) {
  std::string key(name);
  for (char &c : key) c = lower(c);
  return key;
}

// Conditional state of one nesting depth.
enum CondState : int {
  kOutside = 0,    // outside any conditional (and after #endif)
  kTaken = 1,      // in the branch taken
  kNotTaken = 2,   // in the branch not taken
  kInSkipped = 3,  // in a conditional that lies inside a skipped branch
};

}  // namespace

struct Preprocessor {
  std::vector<def_entry> def_array;
  // Row of each name, by its folded text, so that a source with many names
  // finds each in constant time. Names are never removed or renamed.
  std::unordered_map<std::string, size_t> def_rows;
  std::vector<int> cond_state{kOutside};  // by depth; depth 0 stays kOutside
  size_t def_idx = 0;                     // current nesting depth
  int rem_active = 0;
  int asm_active = 0;
  int slot_used = 0;

  int state() const { return cond_state[def_idx]; }
  bool active() const { return state() == kOutside || state() == kTaken; }
  void set_state(int s) { cond_state[def_idx] = s; }
  void open_depth() {
    def_idx++;
    if (cond_state.size() <= def_idx) cond_state.push_back(kOutside);
  }
  // The row of a name (any case), or none.
  def_entry *find_name(std::string_view word) {
    auto it = def_rows.find(folded(word));
    return it == def_rows.end() ? nullptr : &def_array[it->second];
  }
  // The row number of a name (any case), or -1.
  long row_of(std::string_view word) const {
    auto it = def_rows.find(folded(word));
    return it == def_rows.end() ? -1 : static_cast<long>(it->second);
  }
  // A new row; a name that has one already keeps its first row.
  void add_name(std::string_view word, int defined) {
    if (def_rows.emplace(folded(word), def_array.size()).second)
      def_array.push_back({std::string(word), defined});
  }
};

namespace {

// ---------------------------------------------------------------- matching

bool same_text(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// The line starts with the directive word (any case). With need_end the word
// must be followed by a blank, a tab, the line break or the end of the line.
bool starts_with_word(std::string_view line, std::string_view word, bool need_end = false) {
  if (line.size() < word.size() || !same_text(line.substr(0, word.size()), word)) return false;
  if (!need_end || line.size() == word.size()) return true;
  char next = line[word.size()];
  return next == ' ' || next == '\t' || next == '\n';
}

bool ends_word(char c, bool stop_at_cr) {
  switch (c) {
    case ' ': case '\t': case '\'': case ',': case ';': case '`': case '\n':
      return true;
    case '\r':
      return stop_at_cr;
    default:
      return false;
  }
}

// The word after a directive: leading blanks and tabs skipped, then up to a
// blank, tab, ' , ; ` or the line break. Empty when there is none.
std::string read_word(std::string_view rest, bool stop_at_cr = false) {
  size_t from = rest.find_first_not_of(" \t");
  if (from == std::string_view::npos) return {};
  size_t to = from;
  while (to < rest.size() && !ends_word(rest[to], stop_at_cr)) to++;
  return std::string(rest.substr(from, to - from));
}

// ---------------------------------------------------------------- #slot

// A value that is certainly out of range; larger numbers stop growing here.
constexpr long kValueCap = 1L << 20;

// The number of a #slot or #revision argument: its value, which stops
// growing at the cap (enough to compare it with any range), and its low 8
// bits, which are exact whatever its size.
struct DirectiveNumber {
  long value = 0;
  uint8_t low8 = 0;

  void shift_in(int base, int digit) {
    value = std::min(value * base + digit, kValueCap);
    low8 = static_cast<uint8_t>(low8 * base + digit);
  }
  void negate() {
    value = -value;
    low8 = static_cast<uint8_t>(-low8);
  }
};

// "%" and binary digits up to the line break (and, with stop_at_cr, up to a
// carriage return), or to the end of a last line without one. False on any
// other character.
bool binary_value(std::string_view arg, DirectiveNumber &number, bool stop_at_cr = false) {
  std::string_view digits = arg.substr(1);
  size_t end = digits.find_first_of(stop_at_cr ? "\r\n" : "\n");
  if (end != std::string_view::npos) digits = digits.substr(0, end);
  number = {};
  for (char c : digits) {
    if (c != '0' && c != '1') return false;
    number.shift_in(2, c - '0');
  }
  return true;
}

// The decimal number at the start (after white space and a sign), 0 if none.
DirectiveNumber decimal_value(std::string_view arg) {
  DirectiveNumber number;
  size_t i = arg.find_first_not_of(" \t\n\v\f\r");
  if (i == std::string_view::npos) return number;
  bool negative = arg[i] == '-';
  if (arg[i] == '-' || arg[i] == '+') i++;
  for (; i < arg.size() && arg[i] >= '0' && arg[i] <= '9'; i++) number.shift_in(10, arg[i] - '0');
  if (negative) number.negate();
  return number;
}

// The argument after a directive word with its blanks and tabs dropped.
std::string directive_argument(std::string_view rest) {
  std::string arg;
  for (char c : rest)
    if (c != ' ' && c != '\t') arg += c;
  return arg;
}

// The messages of a #slot or #revision number that cannot be read.
constexpr const char *kSlotBinary = "#slot - invalid binary number!\n";
constexpr const char *kSlotHex = "#slot - hex values not currently supported!\n";
constexpr const char *kRevisionBinary = "#revision - invalid binary number!\n";
constexpr const char *kRevisionHex = "#revision - hex values not currently supported!\n";

// The number of a #slot or #revision line: binary after '%' (up to the line
// end, with stop_at_cr a carriage return too, or the end of a last line),
// refused after '$', else decimal. Nullptr, or the line's message.
const char *directive_number(std::string_view rest, bool stop_at_cr, const char *invalid_binary,
                             const char *hex, DirectiveNumber &number) {
  std::string arg = directive_argument(rest);
  if (!arg.empty() && arg[0] == '%')
    return binary_value(arg, number, stop_at_cr) ? nullptr : invalid_binary;
  if (!arg.empty() && arg[0] == '$') return hex;
  number = decimal_value(arg);
  return nullptr;
}

// #slot may be given once: a second line's message replaces any other.
const char *slot_once(Preprocessor &p, const char *message) {
  return p.slot_used++ > 0 ? "#slot can only be used once!\n" : message;
}

// #slot: the program slot, 0 up to the chip's last slot (99 stands for 1),
// set once. The whole value is checked, so a number that is a slot only in
// its low 8 bits is refused as well.
void on_slot(Preprocessor &p, std::string_view rest, std::string &out) {
  DirectiveNumber number;
  const char *message = directive_number(rest, false, kSlotBinary, kSlotHex, number);
  bool have_value = !message;
  long value = number.value;
  message = slot_once(p, message);
  if (have_value) {
    if (value == 99) value = 1;
    if (value < 0 || value > front_chip->last_slot) message = front_chip->slot_range_message;
  }
  if (message)
    out = message;
  else
    slot = static_cast<int8_t>(value);
}

// #slot of the extended generation: once only; the chip's profile refuses
// the values it has no slot for, on the whole value (a value whose low 8
// bits alone would fit is refused as well).
void on_slot_extended(Preprocessor &p, std::string_view rest, std::string &out) {
  DirectiveNumber number;
  const char *message = directive_number(rest, true, kSlotBinary, kSlotHex, number);
  bool have_value = !message;
  message = slot_once(p, message);
  if (have_value && front_chip->slot_refusal)
    if (const char *refusal = front_chip->slot_refusal(number.value)) message = refusal;
  if (message)
    out = message;
  else
    slot = static_cast<int8_t>(number.low8);
}

// #revision of the extended generation: the revision byte of the image; a
// later line overrides an earlier one.
void on_revision_extended(Preprocessor &, std::string_view rest, std::string &out) {
  DirectiveNumber number;
  if (const char *message = directive_number(rest, true, kRevisionBinary, kRevisionHex, number))
    out = message;
  else
    revision = number.low8;
}

// ---------------------------------------------------------------- names

void on_korvel(Preprocessor &p, std::string_view rest, std::string &out) {
  std::string word = read_word(rest, true);
  def_entry *e = p.find_name(word);
  if (e)
    e->defined = 1;
  else
    out = "#korvel " + word + " - invalid type for this compiler!\n";
}

void on_com(Preprocessor &, std::string_view rest, std::string &out) {
  comstring = read_word(rest);
  if (comstring.empty()) out = "#com - no port!\n";
  device = comstring;
}

void on_define(Preprocessor &p, std::string_view rest, std::string &out) {
  std::string word = read_word(rest);
  if (word.empty()) {
    out = "#define - no symbol!\n";
    return;
  }
  if (def_entry *e = p.find_name(word))
    e->defined = 1;
  else
    p.add_name(word, 1);
}

void on_undefine(Preprocessor &p, std::string_view rest, std::string &out) {
  std::string word = read_word(rest);
  if (word.empty()) {
    out = "#undefine - no symbol!\n";
    return;
  }
  if (def_entry *e = p.find_name(word))
    e->defined = 0;
  else
    out = "#undefine - not yet defined!\n";
}

// ---------------------------------------------------------------- conditionals

// #ifdef (want_defined) and #ifndef. Inside a skipped branch the new depth is
// skipped as a whole. Without a name the line shows the message and the
// section is taken, so that the message is not commented out.
void open_conditional(Preprocessor &p, std::string_view rest, std::string &out, bool want_defined,
                      const char *no_symbol) {
  bool was_active = p.active();
  p.open_depth();
  if (!was_active) {
    p.set_state(kInSkipped);
    return;
  }
  std::string word = read_word(rest);
  if (word.empty()) {
    out = no_symbol;
    p.set_state(kTaken);
    return;
  }
  def_entry *e = p.find_name(word);
  bool defined = e && e->defined;
  p.set_state(defined == want_defined ? kTaken : kNotTaken);
}

void on_ifdef(Preprocessor &p, std::string_view rest, std::string &out) {
  open_conditional(p, rest, out, true, "#ifdef - no symbol!\n");
}

void on_ifndef(Preprocessor &p, std::string_view rest, std::string &out) {
  open_conditional(p, rest, out, false, "#ifndef - no symbol!\n");
}

void on_else(Preprocessor &p, std::string_view, std::string &out) {
  if (p.def_idx == 0) out = "#else without #ifdef/#ifndef\n";
  if (p.state() == kNotTaken)
    p.set_state(kTaken);
  else if (p.state() == kTaken)
    p.set_state(kNotTaken);
}

void on_endif(Preprocessor &p, std::string_view, std::string &out) {
  if (p.def_idx == 0) {
    out = "#endif without #ifdef/#ifndef\n";
    return;
  }
  p.set_state(kOutside);
  p.def_idx--;
}

// ---------------------------------------------------------------- switches

void on_no_data(Preprocessor &, std::string_view, std::string &) { disable_data = 1; }
void on_no_end(Preprocessor &, std::string_view, std::string &) { disable_auto_end = 1; }
void on_legacy(Preprocessor &, std::string_view, std::string &) { legacy_image = 1; }
void on_no_debug(Preprocessor &, std::string_view, std::string &) { disable_debug = 1; }
void on_nothing(Preprocessor &, std::string_view, std::string &) {}

void on_no_table(Preprocessor &, std::string_view, std::string &out) {
  out = "#no_table - not supported!\n";
}

// No table page, and so no data either.
void on_no_table_extended(Preprocessor &, std::string_view, std::string &) {
  disable_table = 1;
  disable_data = 1;
}

void on_freq(Preprocessor &, std::string_view, std::string &out) {
  out = "#freq not supported by this part\n";
}

void on_revision(Preprocessor &, std::string_view, std::string &out) {
  out = front_chip->revision_message;
}

// ---------------------------------------------------------------- legacy

// #freq: the download speed, from the seventh to ninth characters of the
// line (leading blanks not counted): "m8" (any case) doubles it and, where
// the part knows it, "m16" quadruples it; "m" and anything else leaves it as
// it stands. The line stays as written, for the scanner to skip. A part that
// runs at one speed only answers a valid line as #freq of the other
// generations.
void on_freq_speed(Preprocessor &p, std::string_view rest, std::string &out) {
  constexpr size_t kSeventh = 1, kEighth = 2, kNinth = 3;  // in the text after "#freq"
  auto at = [rest](size_t i) { return rest.size() > i ? rest[i] : '\0'; };
  if (at(kSeventh) != 'm' && at(kSeventh) != 'M') {
    out = "#freq - invalid, use m4, m8 or m16\n";
    return;
  }
  if (front_chip->freq_refused) {
    on_freq(p, rest, out);
    return;
  }
  if (at(kEighth) == '8') freq_multiplier = 2;
  if (front_chip->freq_m16 && at(kEighth) == '1' && at(kNinth) == '6') freq_multiplier = 4;
}

void on_simtask_refused(Preprocessor &, std::string_view, std::string &out) {
  out = "#simtask not supported by this part\n";
}

// #slot on a part with one slot: the line is first replaced by a message the
// scanner skips; where the conditional state lets the directive act, the line
// becomes a comment, which stays so only for slot 0 ("%" and binary digits, or
// a decimal number).
void on_slot_zero_only(Preprocessor &p, std::string_view rest, std::string &out) {
  out = "#slot not supported by this part\n";
  out.insert(0, "rem ");
  if (!p.active()) return;
  DirectiveNumber number;
  if (const char *message = directive_number(rest, false, kSlotBinary, kSlotHex, number))
    out = message;
  else if (number.value != 0)
    out = "#slot - only slot 0 supported!\n";
}

// #undefine where the chip's own name (the first row) cannot be undefined:
// it is answered as a name never defined.
void on_undefine_not_chip(Preprocessor &p, std::string_view rest, std::string &out) {
  std::string word = read_word(rest);
  if (!word.empty() && p.row_of(word) == 0) {
    out = "#undefine - not yet defined!\n";
    return;
  }
  on_undefine(p, rest, out);
}

// #no_data of the legacy generation: no effect where the data share the
// program memory.
void on_no_data_legacy(Preprocessor &, std::string_view, std::string &) {
  disable_data = front_chip->no_data_honoured ? 1 : 0;
}

// ---------------------------------------------------------------- dispatch

// The directives of the multitasking generation carried out outside #rem and
// #asm blocks, in the order they are tried.
constexpr Directive kMultitaskRows[] = {
    {"#korvel", false, true, kActiveOnly, on_korvel},
    {"#com", false, true, kActiveOnly, on_com},
    {"#no_data", false, true, kActiveOnly, on_no_data},
    {"#no_end", false, true, kActiveOnly, on_no_end},
    {"#legacy", false, true, kActiveOnly, on_legacy},
    {"#no_debug", false, true, kActiveOnly, on_no_debug},
    {"#no_table", false, true, kActiveOnly, on_no_table},
    {"#region", false, true, kActiveOnly, on_nothing},
    {"#endregion", false, true, kActiveOnly, on_nothing},
    {"#define", false, true, kActiveOnly, on_define},
    {"#undefine", false, true, kActiveOnly, on_undefine},
    {"#ifdef", false, true, kAnyState, on_ifdef},
    {"#ifndef", false, true, kAnyState, on_ifndef},
    {"#freq", false, false, kAnyState, on_freq},
    {"#else", false, true, kAnyState, on_else},
    {"#endif", false, true, kAnyState, on_endif},
    {"#revision", false, false, kAnyState, on_revision},
    {"#slot", true, true, kActiveOnly, on_slot},
};

// The extended generation's directives are the same but for #no_table,
// #revision and #slot, which it carries out its own way (its rows replace
// those of the same word), and #legacy, which it does not know (the line
// reaches the scanner as it stands). A #slot line in a section skipped by
// #ifdef has no effect.
constexpr Directive kExtendedOwnRows[] = {
    {"#no_table", false, true, kActiveOnly, on_no_table_extended},
    {"#revision", false, true, kActiveOnly, on_revision_extended},
    {"#slot", true, true, kActiveOnly, on_slot_extended},
};
constexpr std::string_view kExtendedUnknown = "#legacy";

constexpr std::array<Directive, kExtendedDirectiveCount> extended_rows() {
  static_assert(std::size(kMultitaskRows) == kExtendedDirectiveCount + 1);
  std::array<Directive, kExtendedDirectiveCount> rows{};
  std::size_t n = 0, replaced = 0;
  for (const Directive &d : kMultitaskRows) {
    if (d.word == kExtendedUnknown) continue;
    rows[n] = d;
    for (const Directive &own : kExtendedOwnRows) {
      if (own.word != d.word) continue;
      rows[n] = own;
      replaced++;
    }
    n++;
  }
  if (replaced != std::size(kExtendedOwnRows)) throw std::logic_error("an own row without its directive");
  return rows;
}
constexpr auto kExtendedRows = extended_rows();

}  // namespace

const std::array<Directive, kMultitaskDirectiveCount> multitask_directives = std::to_array(kMultitaskRows);
const std::array<Directive, kExtendedDirectiveCount> extended_directives = kExtendedRows;

// The directives of the legacy generation carried out outside #rem and #asm
// blocks, in the order they are tried.
const Directive legacy_directives[kLegacyDirectiveCount] = {
    {"#korvel", false, true, kActiveOnly, on_korvel},
    {"#no_end", false, true, kActiveOnly, on_no_end},
    {"#no_data", false, true, kActiveOnly, on_no_data_legacy},
    {"#no_table", false, true, kActiveOnly, on_no_table},
    {"#region", false, true, kActiveOnly, on_nothing},
    {"#endregion", false, true, kActiveOnly, on_nothing},
    {"#com", false, true, kActiveOnly, on_com},
    {"#no_debug", false, true, kActiveOnly, on_no_debug},
    {"#define", false, true, kActiveOnly, on_define},
    {"#undefine", false, true, kActiveOnly, on_undefine_not_chip},
    {"#ifdef", false, true, kAnyState, on_ifdef},
    {"#ifndef", false, true, kAnyState, on_ifndef},
    {"#freq", false, false, kAnyState, on_freq_speed},
    {"#slot", true, false, kAnyState, on_slot_zero_only},
    {"#simtask", false, false, kAnyState, on_simtask_refused},
    {"#else", false, true, kAnyState, on_else},
    {"#endif", false, true, kAnyState, on_endif},
};

namespace {

bool known(const Directive &d) { return d.handler != on_legacy || front_chip->legacy_directive; }

void state_directives(Preprocessor &p, std::string_view line, std::string &out) {
  for (const Directive &d : generation->directives) {
    if (!known(d) || !starts_with_word(line, d.word, d.need_end)) continue;
    if (d.add_rem) out.insert(0, "rem ");
    if (d.when == kAnyState || p.active()) d.handler(p, line.substr(d.word.size()), out);
    return;
  }
}

// #rem ... #endrem and #asm ... #endasm, looked at on every line.
void block_directives(Preprocessor &p, std::string_view line, std::string &out) {
  if (starts_with_word(line, "#rem", true)) {
    if (p.rem_active) out = "#rem (without previous #endrem)\n";
    p.rem_active = 1;
  } else if (starts_with_word(line, "#endrem")) {
    if (!p.rem_active) out = "#endrem (without #rem)\n";
    else out.insert(0, "rem ");
    p.rem_active = 0;
  } else if (starts_with_word(line, "#asm", true)) {
    if (p.asm_active) out = "#asm (without previous #endasm)\n";
    p.asm_active = 1;
  } else if (starts_with_word(line, "#endasm")) {
    if (!p.asm_active) out = "#endasm (without #asm)\n";
    else out.insert(0, "rem ");
    p.asm_active = 0;
  }
}

// Comments out a line inside a block or a skipped section.
void comment_out(const Preprocessor &p, std::string &out) {
  if (p.rem_active)
    out.insert(0, "rem ");
  else if (p.asm_active)
    out.insert(0, "rem asm ");
  else if (!p.active())
    out.insert(0, "rem ");
}

// One source line (with its line break, if it has one) to its working-copy line.
std::string process_line(Preprocessor &p, const std::string &line) {
  size_t start = std::min(line.find_first_not_of(" \t"), line.size());
  std::string_view stripped = std::string_view(line).substr(start);
  std::string out = line;
  // Blank and very short lines pass unchanged, even inside blocks, where the
  // generation says so.
  if (stripped.size() <= 2 && !generation->every_line_preprocessed) return out;
  // Every directive word starts with '#'.
  if (stripped[0] == '#') {
    block_directives(p, stripped, out);
    if (!p.rem_active && !p.asm_active) state_directives(p, stripped, out);
  }
  comment_out(p, out);
  return out;
}

// ---------------------------------------------------------------- files

// The source read in large blocks and handed out line by line.
class LineReader {
 public:
  // The block is left uninitialised: only what fread fills is ever read.
  explicit LineReader(FILE *source) : source_(source), block_(std::make_unique_for_overwrite<char[]>(kBlock)) {}

  // One line with its line break (any bytes, NUL included); false at the
  // end of the source.
  bool read_line(std::string &line) {
    line.clear();
    for (;;) {
      if (at_ == end_ && !refill()) return !line.empty();
      const char *from = block_.get() + at_;
      const void *brk = memchr(from, '\n', end_ - at_);
      size_t n = brk ? static_cast<size_t>(static_cast<const char *>(brk) - from) + 1 : end_ - at_;
      line.append(from, n);
      at_ += n;
      if (brk) return true;
    }
  }

 private:
  static constexpr size_t kBlock = 64 * 1024;

  bool refill() {
    at_ = 0;
    end_ = fread(block_.get(), 1, kBlock, source_);
    return end_ > 0;
  }

  FILE *source_;
  std::unique_ptr<char[]> block_;
  size_t at_ = 0;
  size_t end_ = 0;
};

struct Writer {
  FILE *file;
  bool at_line_start = true;  // the last byte written was a line break
  bool first_done = false;    // firstline is complete

  void write(const std::string &text) {
    if (text.empty()) return;
    fwrite(text.data(), 1, text.size(), file);
    at_line_start = text.back() == '\n';
    if (first_done) return;
    size_t end = text.find('\n');
    firstline.append(text, 0, end == std::string::npos ? text.size() : end + 1);
    first_done = end != std::string::npos;
  }
};

// The messages for what the source leaves open, then a final line break.
void write_end(const Preprocessor &p, Writer &w) {
  std::string messages;
  if (p.def_idx > 0) messages += "#ifdef/#ifndef without #endif\n";
  if (p.rem_active) messages += "#rem without #endrem\n";
  if (p.asm_active) messages += "#asm without #endasm\n";
  // A last line without a line break must not swallow the messages.
  if (!messages.empty() && !w.at_line_start) w.write("\n");
  w.write(messages + "\n");
}

// Closes both files; a read or write failure ends the run, since a cut-short
// working copy would compile as a shorter program.
void close_files(FILE *source, FILE *working_copy) {
  if (ferror(source)) {
    err("Can't read BASIC file '%s'!", source_path.c_str());
    die(1);
  }
  if (fflush(working_copy) != 0 || ferror(working_copy)) {
    err("Can't write ba~ file '%s'!", out_file2.c_str());
    die(1);
  }
  fclose(source);
  int closed = fclose(working_copy);
  // The driver's handles may refer to these files; they are gone now.
  if (scan_in == source) scan_in = nullptr;
  if (ofp == working_copy) ofp = nullptr;
  if (closed != 0) {
    err("Can't write ba~ file '%s'!", out_file2.c_str());
    die(1);
  }
}

}  // namespace

void preprocess(FILE *source, FILE *working_copy) {
  Preprocessor p;
  for (const char *name : front_chip->defined_names) p.add_name(name, 1);
  firstline.clear();
  Writer w{working_copy};
  LineReader reader(source);
  std::string line;
  while (reader.read_line(line)) w.write(process_line(p, line));
  write_end(p, w);
  close_files(source, working_copy);
}
