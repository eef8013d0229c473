// The pointer-access variables of the extended generation (@ptr, @bptr and
// their incrementing and decrementing forms) and the refusal of them where a
// statement needs a variable that keeps its place.
#pragma once

struct node;

namespace ext {

// Which pointer accesses a statement refuses as its variable: the four that
// move their pointer, or all six.
enum class PointerCheck : int { MOVING, ALL };

// "<name> cannot be used as <role> variable!" for a refused pointer access.
void refuse_pointer(const node *var, const char *role, PointerCheck check);
// The for statement with a step: the word pointer accesses each by name, the
// byte pointer accesses with one message.
void refuse_pointer_for_step(const node *var);

}  // namespace ext
