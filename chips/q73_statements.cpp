// The Q73 builds' serin and serrxd heads: serrxd without a timeout is not
// built yet (it takes a firmware note of its own); every other form is the
// master's.
#include "chips/q73.h"
#include "extended/actions.h"
#include "extended/stand_in.h"

namespace {

// serrxd has no pin; without a timeout it has no timeout either.
bool serrxd_untimed(const node *pin, const node *timeout) { return !pin && !timeout; }

}  // namespace

void q73_serin_vars_head(node *keyword, node *pin, node *mode, node *timeout, node *label) {
  if (serrxd_untimed(pin, timeout)) ext::not_built("serrxd");
  ext::serin_vars_head(keyword, pin, mode, timeout, label);
}

void q73_serin_quals_head(node *keyword, node *pin, node *mode, node *timeout, node *label, node *first) {
  if (serrxd_untimed(pin, timeout)) ext::not_built("serrxd");
  ext::serin_quals_head(keyword, pin, mode, timeout, label, first);
}
