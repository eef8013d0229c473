#include "chips/multitasking/q51_statements.h"

#include "emitter/emitter.h"
#include "multitasking/commands.h"
#include "multitasking/sound.h"

// The master's simulation line; the tune number, which the master's second
// operand is, comes first here, and the other operand takes the pin's place.
void q51_play(node *keyword, node *number, node *value, node *) {
  mt::tune_line(keyword, "\tplay\t", number, value, nullptr);
  mt::emit_token_as(keyword, mt::kTuneCode);
  emit_convar(value);
  const mt::BuiltInTune &tune = mt::play_tune(number);
  mt::emit_constant_operand(tune.speed);
  mt::emit_tune_notes(tune);
}

void q51_tune_head(node *keyword, node *first, node *second, node *) {
  mt::tune_line(keyword, "\ttune\t", first, second, nullptr);
  ass_text("\t");
  mt::emit_token_as(keyword, mt::kTuneCode);
  emit_convar(first);
  emit_convar(second);
}
