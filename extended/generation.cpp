// The extended generation's description.
#include "extended/generation.h"

#include "emitter/emitter.h"
#include "extended/parser.hpp"
#include "frontend/help_text.h"
#include "frontend/preprocess.h"

namespace ext {

// No -g; exactly one argument after the switches; the error report file,
// which has a message of its own when it cannot be made, stays open through
// the displays.
const DriverRules driver_rules = {
    .help_common = help_text::kCommon.data(),
    .help_advanced = help_text::kAdvanced.data(),
    .help_examples = "Examples:\n"
                     "   Q72 chip on USB with KVB418 USB cable\n"
                     "      ./korvelq72 -c/dev/tty.usbserial-0000101D test.bas\n"
                     "   Q73 chip syntax check without download\n"
                     "      ./korvelq73 -s test.bas\n",
    .has_g_switch = false,
    .has_e_switch = true,
    .b_switch_refusal = nullptr,
    .one_source_only = true,
    .error_file_refusal = "Can't open error file !",
    .error_file_open_to_end = true,
};

const Generation generation = {
    .driver = &driver_rules,
    .directives = extended_directives,
    .sim_header = ass_init,
    .parse = ext_parse,
    .wrap_up = wrap_up,
};

}  // namespace ext
