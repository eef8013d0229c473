// Simulation file writers: the header and trailer, statement lines and the
// renderings of operands, variable names, operators and notes. All of them
// write through emit, so nothing is written without -a or -m.
#include <cstring>

#include "emitter/emitter.h"
#include "emitter/profile.h"
#include "frontend/node.h"
#include "frontend/symdef.h"

using leaf::T_CONST;
using leaf::T_VAR;

namespace {

// The compiler version, as the banner shows it.
constexpr int kVersionMajor = 4;
constexpr int kVersionMinor = 0;

constexpr const char *kOperators[] = {
    nullptr, nullptr, "-",   "+",   "*",   "**",  "MOD", "/",  "ANDNOT", "AND", "ORNOT", "OR",
    "XNOR",  "XOR",   "MIN", "MAX", "SL",  "SR",  "*/",  "DIG", "REV",   "NAND", "NOR",
};
constexpr int kOperatorCount = sizeof kOperators / sizeof kOperators[0];

constexpr const char *kUnaries[] = {"dcd", "inv", "ncd", "sin", "cos",
                                    "sqr", "bintobcd", "bcdtobin", "nob", "atan"};
constexpr int kUnaryCount = sizeof kUnaries / sizeof kUnaries[0];

void text(const char *t) { emit_raw(t, strlen(t)); }

// The name of a variable code, or nullptr when the code has none.
const char *var_name(int64_t code) {
  if (code < 0 || code >= emit_chip->var_name_count) return nullptr;
  return emit_chip->var_names[code];
}

// The two notice lines that end the header, and its last line break.
void notice_lines() {
  emit("\n#REM\tWritten by the compiler for a simulator; it is not read back.");
  emit("\n#REM\tLine numbers count from 0, fields are separated by tabs.");
  emit("\n");
}

}  // namespace

void ass_init(const char *source_name) {
  emit("\n#REM\tKORVEL Simulation File");
  emit("\n#REM\t%s%i.%i", emit_chip->sim_version_label, kVersionMajor, kVersionMinor);
  text(emit_chip->sim_source_prefix);
  text(source_name);
  notice_lines();
}

void ass_wrapup() {
  emit("\n0\tend");
  emit("\n#REM\tEnd of File");
}

void ass_line(node *n) { emit("\n%ld", static_cast<long>(n->line)); }

void ass_text(const char *t) { text(t); }

void firmware_text(const char *t) { text(t); }

void ass_const(node *n) { emit("%d", static_cast<int32_t>(n->value)); }

void ass_number(int value) { emit("%d", value); }

void ass_string(int value) { emit("%u", static_cast<unsigned>(value) & 0xFFu); }

void ass_var(node *n) {
  const char *name = var_name(n->value);
  text(name ? name : (n->sp ? n->sp->name : ""));
}

void ass_notovar(int code) {
  const char *name = var_name(code);
  if (!name) name = emit_chip->unnamed_var_text;
  if (name) text(name);
}

void ass_var_value(int code) {
  const char *name = var_name(code);
  text(name ? name : "?");
}

void ass_convar(node *n) {
  if (n->tok == T_VAR)
    ass_var(n);
  else if (n->tok == T_CONST)
    ass_const(n);
}

void ass_label(node *n) { text(n->sp ? n->sp->name : ""); }

void ass_bracket(int level) {
  if (level == 0)
    ass_var_value(bracket_original);
  else if (level >= 1 && level <= emit_chip->bracket_levels)
    emit("h_w%d", level - 1);
}

void ass_math(node *n) { ass_math_value(n->tok); }

void ass_math_value(int code) {
  const char *const *names = emit_chip->math_names ? emit_chip->math_names : kOperators;
  int count = emit_chip->math_names ? emit_chip->math_name_count : kOperatorCount;
  const char *name = code >= 0 && code < count ? names[code] : nullptr;
  text(name ? name : "?");
}

void ass_unary(node *n) {
  int code = n->tok;
  text(code < kUnaryCount ? kUnaries[code] : "?");
}
