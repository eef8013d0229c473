// The Q36 build: the legacy master build (chips/legacy/q33.h) for the 18-pin Q36
// part, whose program and data share one memory of 256 bytes like the
// master's. The part takes the image in the opposite byte order to the
// master's (the Q35 part's order: the header first); its pin operands are
// written without a pin range test; it interrupts on any pin; its notes,
// infrain2, setfreq and firmware window are those of the Q35 part, which
// shares its firmware family.
#pragma once

#include "chips/legacy/q33.h"
#include "chips/legacy/q35.h"
#include "chips/legacy/q36_symbols.h"
#include "emitter/emitter.h"
#include "legacy/actions.h"
#include "legacy/profile.h"
#include "link/link.h"

constexpr const char *q36_defined_names[] = {"Q36", "_Q36"};

// pwmout drives pin 3 alone.
constexpr leg::PinRange kQ36PwmoutPins = {3, 3};

// readadc10's sub-code of token 7, before the pin.
constexpr int kQ36Readadc10Function = 149;

// The rule actions and refusals of the build (chips/legacy/q36_statements.cpp).
extern const leg::LegacyActionTable q36_actions;
extern const leg::LegacyRefusals q36_refusals;

inline constexpr LegacyChip q36 = [] {
  LegacyChip c = q33;
  c.front.banner = "\nKORVEL-Q36 Compiler\n";
  c.front.defined_names = q36_defined_names;
  c.front.symbols = q36_symbols.table(q36_symbol_entries);

  EmitterProfile &e = c.emitter;
  e.pin_var_format = "This command requires '%d' not the variable 'pin%d'!";
  e.pin_operand = emit_convar_pin_unranged;

  leg::StatementProfile &s = c.statements;
  const leg::StatementProfile &q35s = q35.statements;
  s.setint_refused = {};
  s.one_wire_refused_pin = leg::kNoRefusedPin;
  s.pwmout_pins = kQ36PwmoutPins;
  s.readadc_resolution_bit = false;
  s.readadc10_function = kQ36Readadc10Function;
  // None of the master part's firmware caveats; the notes of the Q35 part's
  // firmware on readtemp12, infrain2, count and sertxd.
  s.let_bit_value_note = false;
  s.condition_bit_note = false;
  s.readtemp12_note_text = q35s.readtemp12_note_text;
  s.notes = q35s.notes;
  s.escape.infrain2 = q35s.escape.infrain2;
  s.escape.setfreq = q35s.escape.setfreq;
  s.escape.setfreq_command = q35s.escape.setfreq_command;
  s.actions = &q36_actions;
  s.refusals = &q36_refusals;

  LinkProfile &l = c.link;
  l.header_name = "KORVEL-Q36";
  l.firmware_low = 0x5A;
  l.firmware_high = 0x5F;
  l.correct_array = correct_array_reversed;
  return c;
}();
