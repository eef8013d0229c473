// Working values of the legacy generation's statement actions.
#include "legacy/state.h"

namespace leg {

int current_cmd = 0;
int push = 0;
int next_ee = 255;
int firmware_bug = 0;
int64_t firmware_lineno = 0;
uint8_t firmware_col = 0;

}  // namespace leg
