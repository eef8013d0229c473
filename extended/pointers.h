// The pointer-access variables of the extended generation (@ptr, @bptr and
// their incrementing and decrementing forms) and the refusal of them where a
// statement needs a variable that keeps its place.
#pragma once
#include <span>

struct node;

namespace ext {

// A pointer access of the chip: its variable code and name, whether it moves
// its pointer, and whether it goes through the byte pointer.
struct PointerVar {
  int code;
  const char *name;
  bool moves;         // increments or decrements its pointer
  bool byte_pointer;  // an access through bptr
};

// The master's pointer accesses (8-bit codes).
inline constexpr PointerVar master_pointer_vars[] = {
    {177, "@ptr", false, false},    {179, "@ptrinc", true, false},  {181, "@ptrdec", true, false},
    {183, "@bptr", false, true},    {185, "@bptrinc", true, true},  {187, "@bptrdec", true, true},
};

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
