// Working values of the legacy generation's statement actions.
#include "legacy/state.h"

namespace leg {

std::vector<int32_t> ongosub;
int ongosub_idx = 0;
int64_t saveline = 0;
int current_cmd = 0;
int push = 0;
int next_ee = 255;
int firmware_bug = 0;
int64_t firmware_lineno = 0;
uint8_t firmware_col = 0;

}  // namespace leg
