// The port-qualified if and elseif headers: the condition command is replaced
// by the port's own (the keyword codes 69 and 70, commands 5 and 6), which
// the chip tests on port A or port C; the condition and the rest of the block
// compile as after the plain header.
#include "chips/extended/q73_blocks.h"

#include <cstring>

#include "emitter/blocks.h"
#include "emitter/statements.h"
#include "extended/state.h"
#include "frontend/diag.h"

namespace {

struct PortHeader {
  const char *port;
  const char *if_mnemonic;
  const char *elseif_mnemonic;
  int code;
};
constexpr PortHeader kPortHeaders[] = {
    {"porta", "\tif_a\t", "\telseif_a\t", stmt::command_code(5)},
    {"portc", "\tif_c\t", "\telseif_c\t", stmt::command_code(6)},
};

const PortHeader &port_header(const char *port) {
  for (const PortHeader &h : kPortHeaders)
    if (strcmp(h.port, port) == 0) return h;
  fatal("internal: no if header for port %s", port);
}

}  // namespace

void q73_if_port_head(node *keyword, const char *port) {
  const PortHeader &h = port_header(port);
  ext::current_val = ext::OWNER_IF;
  stmt::if_head_as(keyword, h.if_mnemonic, h.code);
}

void q73_elseif_port_head(node *keyword, bool, const char *port) {
  const PortHeader &h = port_header(port);
  ext::current_val = ext::OWNER_IF;
  stmt::elseif_head_as(keyword, "Elseif without If", "Elseif without any Case", h.elseif_mnemonic, h.code);
}
