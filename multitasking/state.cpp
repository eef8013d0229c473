// Working values shared by the statement actions.
#include "multitasking/state.h"

#include "multitasking/profile.h"

namespace mt {

const StatementProfile *chip = nullptr;

const Actions *actions_for(Act action) {
  refuse_if(chip->refusals->message[key(action)]);
  return chip->actions;
}

int64_t firmware_lineno = 0;
uint8_t firmware_col = 0;

int push = 0;

int current_cmd = 0;

int list_owner = LIST_NONE;

}  // namespace mt
