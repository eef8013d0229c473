// The Q73 builds' assignments. pins, pinsc and pinsd share the variable code
// of the port B pins; pinsc and pinsd, named so, cannot take a computed
// value, and pinsc = X writes port C. Forms that test the destination after
// their simulation line take the generation's rules with that test.
#include "chips/extended/q73_assign.h"

#include <cstring>

#include "emitter/assign.h"
#include "emitter/emitter.h"
#include "emitter/statements.h"
#include "extended/actions.h"
#include "frontend/diag.h"
#include "frontend/node.h"

namespace {

constexpr int kPinsCode = 32;  // pins, pinsc and pinsd
constexpr const char *kPinsC = "PINSC";
constexpr const char *kPinsD = "PINSD";

// The port C write: command token 3, the value's operand field, then the
// register's sub-code.
constexpr int kPortCCode = stmt::command_code(3);
struct PortCRegister {
  const char *word;  // in the simulation line
  int subcode;
  int subcode_bits;
};
constexpr PortCRegister kPortC = {"portc", 0, 1};
constexpr PortCRegister kDirsC = {"dirsc", 3, 2};
constexpr PortCRegister kTrisC = {"trisc", 2, 2};

// The destination is the predefined name itself: a name that a symbol
// definition gives to the same code is an ordinary variable.
bool named(const node *dest, const char *name) {
  return dest->value == kPinsCode && dest->sp && strcmp(dest->sp->name, name) == 0;
}

void refuse_port_dest(node *dest) {
  if (named(dest, kPinsC) || named(dest, kPinsD)) yyerror("syntax error");
}

// The generation's rules, the destination tested once the line is written.
const stmt::AssignRules &rules_tested_after_line() {
  static const stmt::AssignRules rules = [] {
    stmt::AssignRules r = ext::assign_rules;
    r.check_dest = refuse_port_dest;
    return r;
  }();
  return rules;
}

// Not marked: no fix-up follows.
void port_c_write(node *first, node *value, const PortCRegister &reg) {
  stmt::sim_start(first, "\tassign\t");
  ass_text(reg.word);
  stmt::sim_operand(value);
  stmt::emit_token_as(first, kPortCCode);
  emit_convar(value);
  emit_bits(reg.subcode, reg.subcode_bits);
}

}  // namespace

void q73_assign_copy(node *let_word, node *dest, node *equals, node *src) {
  if (named(dest, kPinsD)) yyerror("syntax error");
  if (!named(dest, kPinsC)) {
    ext::assign_copy(let_word, dest, equals, src);
    return;
  }
  port_c_write(let_word ? let_word : dest, src, kPortC);
  stmt::release_tokens({equals, let_word ? dest : nullptr});
}

void q73_assign_negate(node *let_word, node *dest, node *equals, node *src) {
  refuse_port_dest(dest);
  ext::assign_negate(let_word, dest, equals, src);
}

void q73_assign_math_head(node *let_word, node *dest, node *equals, node *a, node *op, node *b) {
  if (let_word) {
    stmt::assign_math_head(rules_tested_after_line(), let_word, dest, equals, a, op, b);
    return;
  }
  refuse_port_dest(dest);
  ext::assign_math_head(let_word, dest, equals, a, op, b);
}

void q73_assign_neg_math_head(node *let_word, node *dest, node *equals, node *a, node *op, node *b) {
  if (!let_word) {
    stmt::assign_neg_math_head(rules_tested_after_line(), dest, dest, equals, nullptr, a, op, b);
    return;
  }
  refuse_port_dest(dest);
  ext::assign_neg_math_head(let_word, dest, equals, a, op, b);
}

void q73_assign_not_head(node *let_word, node *dest, node *equals, node *a) {
  if (!let_word) {
    stmt::assign_not_head(rules_tested_after_line(), dest, dest, equals, nullptr, a);
    return;
  }
  refuse_port_dest(dest);
  ext::assign_not_head(let_word, dest, equals, a);
}

void q73_assign_unary(node *let_word, node *dest, node *equals, node *op, node *a) {
  refuse_port_dest(dest);
  ext::assign_unary(let_word, dest, equals, op, a);
}

void q73_portc_assign(node *first, node *value) { port_c_write(first, value, kPortC); }

void q73_dirsc_assign(node *first, node *value) { port_c_write(first, value, kDirsC); }

void q73_trisc_assign(node *first, node *value) { port_c_write(first, value, kTrisC); }
