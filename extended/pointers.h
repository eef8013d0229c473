// The pointer-access variables of the extended generation (@ptr, @bptr and
// their incrementing and decrementing forms, as the chip has them) and the
// refusal of them where a statement needs a variable that keeps its place.
#pragma once

struct node;

namespace ext {

// Which pointer accesses a statement refuses as its variable: the ones that
// move their pointer, all of them, or all of those through the word pointer
// or through the byte pointer.
enum class PointerCheck : int { MOVING, ALL, WORD, BYTE };

// "<name> cannot be used as <role> variable!" for a refused pointer access.
void refuse_pointer(const node *var, const char *role, PointerCheck check);
// The for statement with a step: the word pointer accesses each by name, the
// byte pointer accesses with one message.
void refuse_pointer_for_step(const node *var);
// A pointer access that moves its pointer: never written in place.
bool moving_pointer(int code);

}  // namespace ext
